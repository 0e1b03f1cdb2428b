#pragma once

#include "simulation/Field.h"
#include "simulation/NumberText.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace tessivarne {

// The places the masks start with.
inline constexpr int initialMaskPlaces = 12;

// All state of the program: the current text of every named field.
//
// The two input mirrors live here, because they hold whoever changes the
// input: whenever the rest mass is written, the mass display gets the same
// text, and the length display likewise from the proper length.
class FieldStore {
public:
    // A store holding the initial texts.
    FieldStore();

    // The text a field holds at start, which the window shows before its
    // first command: the force 200, the rest mass 4 and the length 0.8, with
    // the mass and length displays mirroring them; the time factor 1000;
    // masks of initialMaskPlaces zeros; "0" everywhere else. The length is
    // written in the current locale ("0,8" or "0.8"), so that it reads back
    // as 0.8.
    static std::string initialText(Field f);

    const std::string& text(Field f) const { return m_texts[index(f)]; }
    void setText(Field f, std::string_view text);

    // The writes of a tick, which neither copy nor allocate: every text
    // keeps room for a written number. Each writes a field as setText()
    // does, the input mirrors included, and marks it changed.
    //
    // x written into f in place, as WriteNumber() writes it.
    void writeNumber(Field f, double x)
    {
        WriteNumber(x, m_texts[index(f)]);
        wrote(f);
    }
    // The display in place: the value's text rounded by the mask, as
    // FormatDisplay() writes it, which reads them in full first. A display
    // whose value does not read keeps its text.
    void writeDisplay(Field display, Field value, Field mask)
    {
        if (FormatDisplay(m_texts[index(value)], m_texts[index(mask)], m_texts[index(display)]))
            wrote(display);
    }
    // text put into f, and f's old text handed back in `text`: the two
    // strings trade their storage, so the next text can be written over the
    // old one.
    void exchange(Field f, std::string& text)
    {
        m_texts[index(f)].swap(text);
        wrote(f);
    }

    // The fields written since the last call (or since the store was made,
    // which writes them all), one bit per field (bit index(f)), and clears
    // the record. The window uses it to show only what changed.
    std::uint32_t takeChanged();

private:
    // Marks f changed. The input mirrors: the mass and length displays
    // follow their inputs whoever writes them.
    void wrote(Field f)
    {
        m_changed |= 1u << index(f);
        if (f == Field::RestMass || f == Field::ProperLength)
            mirror(f);
    }
    void mirror(Field input);

    std::array<std::string, fieldCount> m_texts;
    std::uint32_t m_changed = 0;
};

// The number a text reads as, or NaN when it does not read.
//
// The run and the commands write the fields they read only through the
// conversions, and read the inputs only once checkInputs() has accepted
// them, so the text always reads. Should one not, NaN fails every test it
// meets: the run ends rather than compute with a guess, a redraw waits for a
// run flag of 1, a spin step leaves the time factor alone.
inline double numberIn(std::string_view text)
{
    const Reading r = ReadNumber(text);
    return r.ok() ? r.value : std::numeric_limits<double>::quiet_NaN();
}

// The number a field's text reads as, or NaN (see numberIn).
inline double storedNumber(const FieldStore& store, Field f)
{
    return numberIn(store.text(f));
}

}  // namespace tessivarne
