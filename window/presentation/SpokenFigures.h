#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

namespace tessivarne {

// A display's figure, as the display shows it, with its unit in words, as a
// screen reader speaks it: "1649 seconds", "1 second", "0,799999969787
// metres", in the form of the unit that the figure takes in the user's
// language.
class SpokenFigures {
    Q_DECLARE_TR_FUNCTIONS(SpokenFigures)

public:
    static QString seconds(const QString& shown);
    static QString kilometresPerSecond(const QString& shown);
    static QString kilograms(const QString& shown);
    static QString metres(const QString& shown);

    // The count that picks the plural form of a figure's unit through Qt's
    // rules of a language, which know whole numbers alone. A whole number
    // is its own count ("1 second", "2 seconds", in French also "0 seconde").
    // A figure with decimals counts as its whole part, but as 0 below 2:
    // English and German take the plural after any decimals ("1.5 seconds",
    // "1,5 Sekunden"), French the singular below 2 ("1,5 seconde"), which 0
    // gives in each. A text that is no plain figure ("1.8E+308") counts as
    // 2, the plural in each. The sign does not count.
    static int pluralCount(QStringView shown);
};

}  // namespace tessivarne
