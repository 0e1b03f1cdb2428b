#include "platform/UserLanguage.h"

#include <QtGlobal>

namespace tessivarne {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "POSIX" -> "C".
QString withoutCodeset(const QString& name)
{
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    return base == QLatin1String("POSIX") ? QStringLiteral("C") : base;
}

}  // namespace

QStringList messageLanguages(const LanguageSettings& settings)
{
    QString messages = settings.lcAll;
    if (messages.isEmpty())
        messages = settings.lcMessages;
    if (messages.isEmpty())
        messages = settings.lang;
    // As glibc's gettext: LANGUAGE is ignored for the locale "C" alone (and
    // POSIX, its other name); C.UTF-8 takes it.
    const bool cLocale =
        messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX");
    QStringList languages;
    if (!cLocale) {
        for (const QString& name : settings.language.split(u':', Qt::SkipEmptyParts))
            languages << withoutCodeset(name);
    }
    if (languages.isEmpty())
        languages << (cLocale ? QStringLiteral("C") : withoutCodeset(messages));
    return languages;
}

LanguageSettings environmentLanguageSettings()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

}  // namespace tessivarne
