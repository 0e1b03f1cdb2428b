#pragma once

#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"

#include <string_view>

namespace tessivarne {

// Makes the named locale the one every conversion uses; false for a name no
// locale has. Tests call it as QVERIFY(useLocale("de_DE")).
inline bool useLocale(std::string_view name)
{
    NumberLocale locale;
    if (!numberLocaleNamed(name, locale))
        return false;
    NumberLocale::setCurrent(locale);
    return true;
}

}  // namespace tessivarne
