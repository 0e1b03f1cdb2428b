#include "window/presentation/SpokenFigures.h"

namespace tessivarne {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

int SpokenFigures::pluralCount(QStringView shown)
{
    // A sign (the locale's minus, one character), the whole part, and after
    // a separator of one character the decimals.
    qsizetype i = !shown.isEmpty() && !isDigit(shown[0]) ? 1 : 0;
    const qsizetype wholeStart = i;
    // The rules look at the last digits of a large count (n % 10, n % 100
    // in some languages) and at its size: a count of a million or more
    // keeps its last six digits above a million.
    int whole = 0;
    for (; i < shown.size() && isDigit(shown[i]); ++i) {
        whole = whole * 10 + (shown[i].unicode() - u'0');
        if (whole >= 2000000)
            whole = 1000000 + whole % 1000000;
    }
    if (i == wholeStart)
        return 2;
    if (i == shown.size())
        return whole;
    const qsizetype separatorEnd = i + 1;
    for (i = separatorEnd; i < shown.size() && isDigit(shown[i]); ++i) { }
    if (i != shown.size() || separatorEnd == shown.size())
        return 2;
    return whole < 2 ? 0 : whole;
}

QString SpokenFigures::seconds(const QString& shown)
{
    const int n = pluralCount(shown);
    if (n == 1)
        //: A display's figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader
        //: speaks it
        return tr("%1 second").arg(shown);
    //: A display's figure (%1, as the display shows it, such as 1649 or 1648,999979222070) with its unit,
    //: as a screen reader speaks it; the form follows the figure's whole part (and 0 for a figure with
    //: decimals below 2)
    return tr("%1 seconds", nullptr, n).arg(shown);
}

QString SpokenFigures::kilometresPerSecond(const QString& shown)
{
    const int n = pluralCount(shown);
    if (n == 1)
        //: A display's figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader
        //: speaks it
        return tr("%1 kilometre per second").arg(shown);
    //: A display's figure (%1, as the display shows it, such as 82,449998962990) with its unit, as a
    //: screen reader speaks it; the form follows the figure's whole part (and 0 for a figure with
    //: decimals below 2)
    return tr("%1 kilometres per second", nullptr, n).arg(shown);
}

QString SpokenFigures::kilograms(const QString& shown)
{
    const int n = pluralCount(shown);
    if (n == 1)
        //: A display's figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader
        //: speaks it
        return tr("%1 kilogram").arg(shown);
    //: A display's figure (%1, as the display shows it, such as 4,000000151067) with its unit, as a
    //: screen reader speaks it; the form follows the figure's whole part (and 0 for a figure with
    //: decimals below 2)
    return tr("%1 kilograms", nullptr, n).arg(shown);
}

QString SpokenFigures::metres(const QString& shown)
{
    const int n = pluralCount(shown);
    if (n == 1)
        //: A display's figure of exactly 1 (%1, as the display shows it) with its unit, as a screen reader
        //: speaks it
        return tr("%1 metre").arg(shown);
    //: A display's figure (%1, as the display shows it, such as 0,799999969787) with its unit, as a
    //: screen reader speaks it; the form follows the figure's whole part (and 0 for a figure with
    //: decimals below 2)
    return tr("%1 metres", nullptr, n).arg(shown);
}

}  // namespace tessivarne
