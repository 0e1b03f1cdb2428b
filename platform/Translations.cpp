#include "platform/Translations.h"

#include "platform/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <cstdio>

// The .qm files live in a static library; registering them by hand also
// makes the linker keep them. Q_INIT_RESOURCE must be used outside any
// namespace.
static void registerTranslations()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace tessivarne {

namespace {

const char builtInFolder[] = ":/translations";
const char english[] = "en";

QString fileName(const QString& language)
{
    return QStringLiteral("tessivarne_%1.qm").arg(language);
}

QString ownFolder()
{
    const QString asked = qEnvironmentVariable("TESSIVARNE_TRANSLATIONS");
    return asked.isEmpty() ? QString::fromLatin1(builtInFolder) : asked;
}

}  // namespace

QString translationLanguage(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QString language = name.section(u'_', 0, 0);
        if (name == QLatin1String("C") || language == QLatin1String(english))
            return QString::fromLatin1(english);
        if (available.contains(name))
            return name;
        if (available.contains(language))
            return language;
    }
    return QString::fromLatin1(english);
}

QStringList Translations::available()
{
    registerTranslations();
    QStringList languages;
    const QStringList files = QDir(QString::fromLatin1(builtInFolder))
                                  .entryList({QStringLiteral("tessivarne_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(int(sizeof "tessivarne_" - 1)).chopped(3);
    return languages;
}

Translations::Translations(const char* program, bool withQt) : m_program(program)
{
    m_language = translationLanguage(messageLanguages(environmentLanguageSettings()), available());
    if (m_language == QLatin1String(english))
        return;
    if (!loadOwn(m_language))
        m_language = QString::fromLatin1(english);
    else if (withQt)
        loadQt();
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
}

bool Translations::loadOwn(const QString& language)
{
    // Read whole and given to the translator as bytes: QTranslator::load()
    // of a file name that is missing goes on to try other names made from
    // it ("tessivarne.qm", "tessivarne").
    const QString path = QDir(ownFolder()).filePath(fileName(language));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_ownData = file.readAll();
    // A file cut short after its first bytes loads, with no texts in it.
    const bool loaded = !m_ownData.isEmpty()
        && m_own.load(reinterpret_cast<const uchar*>(m_ownData.constData()), int(m_ownData.size()))
        && !m_own.isEmpty();
    if (!loaded) {
        m_ownData.clear();
        std::fprintf(stderr, "%s: the translation %s cannot be read (%s); the program speaks English\n",
                     m_program, qPrintable(QDir::toNativeSeparators(path)),
                     file.error() != QFileDevice::NoError ? qPrintable(file.errorString())
                                                          : "not a translation");
        return false;
    }
    m_ownInstalled = QCoreApplication::installTranslator(&m_own);
    return true;
}

void Translations::loadQt()
{
    // Missing where Qt's translations are not installed: Qt's own words stay
    // in English then, without a word.
    if (m_qt.load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

}  // namespace tessivarne
