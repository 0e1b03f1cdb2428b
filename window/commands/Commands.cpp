#include "window/commands/Commands.h"

#include "simulation/ControlStates.h"
#include "simulation/NumberText.h"
#include "window/commands/Credits.h"

#include <cmath>
#include <string>

namespace tessivarne {

namespace {

// Whether a display shows its value, rounded by its mask. The mass and
// length displays mirror the inputs until a tick completes (the stationary
// clock counts those) and writes them; the others show their values from
// the start: the acceleration the latest tick wrote, the one that ended the
// run included, and the velocity and time on board of the last completed
// tick, or the 0 that a run starts from.
bool showsItsValue(const FieldStore& store, Field display)
{
    const bool mirror = display == Field::MassDisplay || display == Field::LengthDisplay;
    return !mirror || storedNumber(store, Field::StationaryClock) > 0;
}

// A paused or ended run shows the displays of the mask again with its new
// places; during a run the tick in progress already uses them. A display
// that still mirrors an input keeps it.
void redrawIfStopped(FieldStore& store, Field mask)
{
    if (storedNumber(store, Field::RunFlag) != 1)
        return;
    for (const MaskedDisplay& d : maskedDisplays) {
        if (d.mask != mask || !showsItsValue(store, d.display))
            continue;
        const std::optional<std::string> shown = FormatDisplay(store.text(d.value), store.text(mask));
        if (shown)
            store.setText(d.display, *shown);
    }
}

void stepTimeFactor(FieldStore& store, bool up)
{
    const double k = storedNumber(store, Field::TimeFactor);
    if (std::isnan(k))
        return;  // nothing sound to step from (see storedNumber)
    if (up && k != maxTimeFactor)
        store.setText(Field::TimeFactor, WriteNumber(k * 10));
    else if (!up && k != minTimeFactor)
        store.setText(Field::TimeFactor, WriteNumber(k / 10));
}

}  // namespace

Field spinnerField(Spinner spinner)
{
    switch (spinner) {
    case Spinner::TimeFactor:
        return Field::TimeFactor;
    case Spinner::AccelerationAndVelocityPlaces:
        return Field::AccelerationAndVelocityMask;
    case Spinner::MassPlaces:
        return Field::MassMask;
    case Spinner::LengthPlaces:
        return Field::LengthMask;
    case Spinner::TimeOnBoardPlaces:
        break;
    }
    return Field::TimeOnBoardMask;
}

SpinSetting spinSetting(const FieldStore& store, Spinner spinner)
{
    const Field field = spinnerField(spinner);
    if (spinner == Spinner::TimeFactor)
        return {storedNumber(store, field), minTimeFactor, maxTimeFactor,
                10.0 * minTimeFactor - minTimeFactor};
    return {double(store.text(field).size()), 0, maxMaskPlaces, 1};
}

void Stop(FieldStore& store, ControlHost& host)
{
    store.setText(Field::RunFlag, WriteInteger(1));
    showStopping(host);
}

void Initialize(FieldStore& store, ControlHost& host)
{
    const std::string zero = WriteInteger(0);
    for (Field f : {Field::Acceleration, Field::Velocity, Field::InertialMass, Field::Length,
                    Field::TimeOnBoard, Field::VelocitySum, Field::RunFlag})
        store.setText(f, zero);

    for (Field f : {Field::AccelerationDisplay, Field::VelocityDisplay, Field::StationaryClock,
                    Field::TimeOnBoardDisplay})
        store.setText(f, zero);

    // The credits leave their first word in the force field: put back the
    // initial inputs. The user's own inputs stay as typed.
    if (store.text(Field::Force) == firstCreditWord) {
        for (Field f : inputFields)
            store.setText(f, FieldStore::initialText(f));
    }

    // Copies, not conversions: the displays show the inputs as typed.
    store.setText(Field::MassDisplay, store.text(Field::RestMass));
    store.setText(Field::LengthDisplay, store.text(Field::ProperLength));

    showIdle(host);
}

void SpinUp(FieldStore& store, Spinner spinner)
{
    if (spinner == Spinner::TimeFactor) {
        stepTimeFactor(store, true);
        return;
    }
    const Field mask = spinnerField(spinner);
    if (store.text(mask).size() >= std::size_t{maxMaskPlaces})
        return;
    store.setText(mask, store.text(mask) + '0');
    redrawIfStopped(store, mask);
}

void SpinDown(FieldStore& store, Spinner spinner)
{
    if (spinner == Spinner::TimeFactor) {
        stepTimeFactor(store, false);
        return;
    }
    const Field mask = spinnerField(spinner);
    const std::string& places = store.text(mask);
    if (places.empty())
        return;
    store.setText(mask, places.substr(0, places.size() - 1));
    redrawIfStopped(store, mask);
}

}  // namespace tessivarne
