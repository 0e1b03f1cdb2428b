#pragma once

#include "simulation/Accelerate.h"

#include <QCoreApplication>
#include <QString>

namespace tessivarne {

class Form1;

// What a screen reader is told when a run pauses or ends, or the credits
// have been typed: what happened, and the figures as the displays show them
// (their places, the user's locale), in sentences. The window gives it to
// the button that takes the focus then, which a screen reader speaks.
class RunSummary {
    Q_DECLARE_TR_FUNCTIONS(RunSummary)

public:
    static QString paused(const Form1& form);
    static QString ended(const Form1& form, EndReason reason, const FieldStore& store);
    // The credits as the window shows them, inputs first.
    static QString credits(const Form1& form);

    // Why a run ended, in one sentence: the speed of light reached, or, for
    // a run that ended before it or beyond it, where and what gave out
    // (Sentences::runEnd).
    static QString endReason(EndReason reason, const FieldStore& store);

private:
    // The stationary time, the velocity, the inertial mass, the length and
    // the time on board, each with its unit.
    static QString figures(const Form1& form);
};

}  // namespace tessivarne
