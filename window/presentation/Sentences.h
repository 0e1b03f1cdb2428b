#pragma once

#include "simulation/Accelerate.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tessivarne {

// The window's words for what the simulation returns as kinds and figures:
// each a whole sentence for a translator, its numbers written by the number
// conversions in the user's locale and passed in.
class Sentences {
    Q_DECLARE_TR_FUNCTIONS(Sentences)

public:
    // Why the inputs cannot start a run, with two valid entries of the input
    // to mend ("Force must be a number, such as 200 or -12,5.").
    static QString inputProblem(const InputProblem& problem);

    // Why a run ended: the speed of light reached, or, for a run that ended
    // before it or beyond it, where and what gave out (figures from
    // endFigures()).
    static QString runEnd(EndReason reason, const std::optional<EndFigures>& figures);

    // A spin button's setting of a display's places, as a screen reader
    // speaks its value ("7 decimal places").
    static QString decimalPlaces(int places);

private:
    static QString notANumber(Field input);
    static QString tooLarge(Field input);
};

}  // namespace tessivarne
