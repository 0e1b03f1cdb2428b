#pragma once

#include <QString>
#include <QStringList>

namespace tessivarne {

// The settings that say which language a program speaks, as the
// environment gives them (a variable that is not set is empty).
struct LanguageSettings {
    QString language;    // LANGUAGE: a list of languages, "de:fr" or "fr_CA:fr"
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG
};

// The languages the user asks for, the most wanted first, read as gettext
// and so every desktop program reads them: LANGUAGE, unless the locale of
// messages is C or POSIX (a C locale asks for the untranslated texts);
// otherwise that locale, the first set of LC_ALL, LC_MESSAGES and LANG. Each
// name without its codeset and modifier ("de_DE.UTF-8@euro" gives "de_DE");
// "C" for the C and POSIX locales, and for none set.
//
// Qt's own list (QLocale::system().uiLanguages(), Qt 6.4) takes LANGUAGE
// even where LC_ALL is C, and adds languages of its own guessing, so the
// programs read the settings themselves.
QStringList messageLanguages(const LanguageSettings& settings);

// The settings of this process's environment.
LanguageSettings environmentLanguageSettings();

}  // namespace tessivarne
