#include "platform/UserLocale.h"

#include <QLocale>
#include <QString>

namespace tessivarne {

namespace {

NumberLocale fromQLocale(const QLocale& qlocale)
{
    NumberLocale locale;
    const std::string separator = qlocale.decimalPoint().toStdString();
    const std::string minus = qlocale.negativeSign().toStdString();
    if (!separator.empty())
        locale.decimalSeparator = separator;
    if (!minus.empty())
        locale.minusSign = minus;
    // A locale that writes digits of its own (Arabic-Indic in ar_EG, Persian
    // in fa_IR and ps_AF) has them read as well, and the ASCII point too
    // where it is neither its separator nor its grouping sign: numbers typed
    // in the Latin form also read there. Numbers are still written as
    // before, in ASCII digits with the locale's separator.
    const QString zero = qlocale.zeroDigit();
    if (zero != QLatin1String("0")) {
        locale.ownZero = zero.toStdString();
        if (qlocale.decimalPoint() != QLatin1String(".") && qlocale.groupSeparator() != QLatin1String("."))
            locale.otherSeparator.assign(1, '.');
    }
    return locale;
}

}  // namespace

NumberLocale userNumberLocale()
{
    return fromQLocale(QLocale::system());
}

bool numberLocaleNamed(std::string_view name, NumberLocale& out)
{
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base.empty())
        return false;
    const QLocale qlocale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // QLocale answers "C" for every name it does not know.
    if (qlocale.language() == QLocale::C && base != "C" && base != "POSIX")
        return false;
    out = fromQLocale(qlocale);
    return true;
}

}  // namespace tessivarne
