#pragma once

#include "numbers/LocaleNumbers.h"

#include <string_view>

namespace tessivarne {

// The number conventions of the user's locale (LC_ALL, LC_NUMERIC, LANG), as
// Qt reads them. A program makes them current at start:
// NumberLocale::setCurrent(userNumberLocale()).
NumberLocale userNumberLocale();

// A locale's number conventions by name ("de_DE", "en_US", "de_DE.UTF-8",
// "C", "POSIX"). Returns false, leaving out alone, for a name that names no
// known locale. A codeset or modifier (".UTF-8", "@euro") is ignored. A known
// language with a territory Qt does not have ("de_XX") gives that language's
// default conventions, as QLocale does.
bool numberLocaleNamed(std::string_view name, NumberLocale& out);

}  // namespace tessivarne
