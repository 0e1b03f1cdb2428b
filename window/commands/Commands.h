#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

namespace tessivarne {

// The short commands of the window. Each changes some field texts and
// control settings and returns; none keeps anything of its own.

// Stop (Control::Stop): raises the run flag and turns Stop off. The tick in
// progress completes, and then the run returns and shows Paused.
void Stop(FieldStore& store, ControlHost& host);

// The Initialize operation (Control::Initialize and File > Initialize): clears
// the run, returns to the controls of a fresh start, and after the credits
// puts back the initial inputs. The precision masks and the time factor stay.
void Initialize(FieldStore& store, ControlHost& host);

// The two steps of each spin button. The time factor's moves it between 1
// and 1000; each of the others moves a precision mask between 0 and
// maxMaskPlaces places and, when the run flag reads as 1 (a paused or ended
// run), redraws the displays that the mask governs. Each spin button has
// two names, as the fields have: the control's (SpinButton1), which the
// window's object names and its layout tests use, and what it moves.
enum class Spinner {
    SpinButton1,
    SpinButton2,
    SpinButton3,
    SpinButton4,
    SpinButton5,

    TimeFactor = SpinButton1,                     // Field::TimeFactor
    AccelerationAndVelocityPlaces = SpinButton2,  // Field::AccelerationAndVelocityMask
    MassPlaces = SpinButton3,                     // Field::MassMask
    LengthPlaces = SpinButton4,                   // Field::LengthMask
    TimeOnBoardPlaces = SpinButton5,              // Field::TimeOnBoardMask
};
void SpinUp(FieldStore& store, Spinner spinner);
void SpinDown(FieldStore& store, Spinner spinner);

// The time factor's lowest and highest settings; each step multiplies or
// divides it by 10.
inline constexpr int minTimeFactor = 1;
inline constexpr int maxTimeFactor = 1000;

// The field a spin button moves: the time factor, or a mask.
Field spinnerField(Spinner spinner);

// What a spin button sets, as a number: the time factor itself, or a mask's
// number of places; and the least and the most it can be, and the smallest
// change one step makes (1 place; 1 to 10 for the factor).
struct SpinSetting {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    double smallestStep = 0;
};
SpinSetting spinSetting(const FieldStore& store, Spinner spinner);

}  // namespace tessivarne
