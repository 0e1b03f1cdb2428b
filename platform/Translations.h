#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tessivarne {

// Which translation the program uses for the languages the user asks for
// (messageLanguages(), the most wanted first), given the languages the
// program has translations for ("de", "fr"): the first asked for that it
// has, by its whole name ("pt_BR") or by its language ("de_AT" takes "de");
// "en", the language of the sources, where English or C comes first or none
// asked for is there.
QString translationLanguage(const QStringList& wanted, const QStringList& available);

// The program's words in the user's language: its own translation, built
// into the program, and with `withQt` Qt's own for its dialogs, buttons and
// context menus (Debian's qt6-translations-l10n; Qt's English where that is
// not installed). English, the language of the sources, needs none. A
// translation that cannot be read, missing or damaged, is told in one line
// on stderr, and the program speaks English.
//
// The environment variable TESSIVARNE_TRANSLATIONS names a folder to read
// the program's .qm files from instead of those built in: a translator tries
// a new .qm there without building the program again, and the tests give the
// loader missing and damaged files.
//
// Needs the application object; the translations are installed in it, and
// taken out when this is destroyed.
class Translations {
public:
    Translations(const char* program, bool withQt);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the program's words: "de", "fr", "en".
    QString language() const { return m_language; }

    // The languages the program has translations for.
    static QStringList available();

private:
    bool loadOwn(const QString& language);
    void loadQt();

    const char* m_program;
    QString m_language;
    QByteArray m_ownData;  // the translator reads its texts from here while it lives
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownInstalled = false;
    bool m_qtInstalled = false;
};

}  // namespace tessivarne
