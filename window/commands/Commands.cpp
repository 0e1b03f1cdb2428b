#include "window/commands/Commands.h"

#include "simulation/ControlStates.h"
#include "simulation/NumberText.h"
#include "window/commands/Credits.h"

#include <cmath>
#include <string>

namespace tessivarne {

namespace {

// Whether a tick has written the value: the acceleration is written by
// every tick, the one that ends the run included; the other values only by a
// tick that completes, which the stationary clock counts. A run that ended
// in its first tick has written the acceleration alone.
bool writtenByATick(const FieldStore& store, Field value)
{
    return value == Field::Text9 || storedNumber(store, Field::Label20) > 0;
}

// A paused or ended run shows the displays of the mask again with its new
// places; during a run the tick in progress already uses them. A display
// whose value no tick has written keeps what it shows (the mass and length
// displays still mirror the inputs).
void redrawIfStopped(FieldStore& store, Field mask)
{
    if (storedNumber(store, Field::Text3) != 1)
        return;
    for (const MaskedDisplay& d : maskedDisplays) {
        if (d.mask != mask || !writtenByATick(store, d.value))
            continue;
        if (const auto shown = FormatDisplay(store.text(d.value), store.text(mask)))
            store.setText(d.display, *shown);
    }
}

void stepTimeFactor(FieldStore& store, bool up)
{
    const double k = storedNumber(store, Field::Text6);
    if (std::isnan(k))
        return;  // nothing sound to step from (see storedNumber)
    if (up && k != maxTimeFactor)
        store.setText(Field::Text6, WriteNumber(k * 10));
    else if (!up && k != minTimeFactor)
        store.setText(Field::Text6, WriteNumber(k / 10));
}

}  // namespace

Field spinnerField(Spinner spinner)
{
    switch (spinner) {
    case Spinner::SpinButton1:
        return Field::Text6;
    case Spinner::SpinButton2:
        return Field::Text4;
    case Spinner::SpinButton3:
        return Field::Text5;
    case Spinner::SpinButton4:
        return Field::Text14;
    case Spinner::SpinButton5:
        break;
    }
    return Field::Text7;
}

SpinSetting spinSetting(const FieldStore& store, Spinner spinner)
{
    const Field field = spinnerField(spinner);
    if (spinner == Spinner::SpinButton1)
        return {storedNumber(store, field), minTimeFactor, maxTimeFactor,
                10.0 * minTimeFactor - minTimeFactor};
    return {double(store.text(field).size()), 0, maxMaskPlaces, 1};
}

void Stop(FieldStore& store, ControlHost& host)
{
    store.setText(Field::Text3, WriteInteger(1));
    showStopping(host);
}

void Initialize(FieldStore& store, ControlHost& host)
{
    const std::string zero = WriteInteger(0);
    for (Field f : {Field::Text9, Field::Text10, Field::Text11, Field::Text12, Field::Text13, Field::Text15,
                    Field::Text3})
        store.setText(f, zero);

    for (Field f : {Field::Label17, Field::Label18, Field::Label20, Field::Label21})
        store.setText(f, zero);

    // The credits leave their first word in the force field: put back the
    // initial inputs. The user's own inputs stay as typed.
    if (store.text(Field::Text1) == firstCreditWord) {
        for (Field f : inputFields)
            store.setText(f, FieldStore::initialText(f));
    }

    // Copies, not conversions: the displays show the inputs as typed.
    store.setText(Field::Label19, store.text(Field::Text2));
    store.setText(Field::Label24, store.text(Field::Text8));

    showIdle(host);
}

void SpinUp(FieldStore& store, Spinner spinner)
{
    if (spinner == Spinner::SpinButton1) {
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
    if (spinner == Spinner::SpinButton1) {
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
