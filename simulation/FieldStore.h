#pragma once

#include "numbers/LocaleNumbers.h"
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
//
// Beside each text the store keeps what it reads as (reading()), so that a
// text is scanned and converted once, not at every read: the reading is
// taken at the first read after the text changed, or, for a text the
// program writes (writeNumber(), and the velocity sum the tick hands over),
// from what was written. It is always what ReadNumber() gives for the text:
// the same value, bit for bit, and the same refusals.
//
// A display that a tick writes (writeDisplay()) is formatted only when
// something reads its text: the window at its frame, the runner when it
// prints the displays. Until then the display holds a copy of its value's
// text as the tick wrote it (or the number, for a value not yet written),
// and the places of its mask then, so that what it shows at last is exactly
// what formatting it at once would have shown, whatever the value and the
// mask hold by then. A value that the tick does not read back (the length
// seen from the stationary system) is likewise written when it is read
// (writeNumberWhenRead()). text() is const, as before, and writes a pending
// text in place: the pending texts and the readings are a cache, invisible
// but for the time they save. Whoever reads a text through text() gets it
// written; there is no separate step to call.
//
// Readings and display texts depend on the locale. The store follows one
// locale, the one current when it was made or when it last found the
// locale changed (followLocale()): its readings and pending displays are
// those of that locale. storedNumber(), reading() and text() follow the
// current locale themselves; a change drops the readings and formats the
// pending displays in the locale they were written in.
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

    // A field's text; a display that a tick wrote is formatted at its first
    // read.
    const std::string& text(Field f) const
    {
        if ((m_pending | m_unwritten) & bit(f))
            writePending(f);
        return m_texts[index(f)];
    }
    void setText(Field f, std::string_view text);

    // What f's text reads as: ReadNumber(text(f)), in the current locale.
    const Reading& reading(Field f) const
    {
        followLocale();
        return readingAsFollowed(f);
    }
    // The same in the locale the store follows, without looking whether the
    // current one has changed: for a caller that has just followed it
    // (followLocale()) and reads several fields with nothing in between
    // that could change the locale, as a tick does. Following the locale
    // costs more than a kept reading.
    const Reading& readingAsFollowed(Field f) const
    {
        if (!(m_read & bit(f)))
            takeReading(f);
        return m_readings[index(f)];
    }
    // Takes up the current locale if it is not the one the store follows.
    void followLocale() const
    {
        if (!sameLocale(m_locale, NumberLocale::current()))
            changeLocale();
    }

    // The writes of a tick, which neither copy nor allocate: every text
    // keeps room for a written number. Each writes a field as setText()
    // does, the input mirrors included, and marks it changed. They write in
    // the locale the store follows: the tick follows the current one first.
    //
    // x written into f in place, as WriteNumber() writes it. Its reading is
    // taken from the written text (ReadWrittenNumber()).
    void writeNumber(Field f, double x);
    // The same, the text written when it is first read, for a value the
    // tick does not read back; x must be finite.
    void writeNumberWhenRead(Field f, double x);
    // The display: the value's text rounded by the mask, as FormatDisplay()
    // writes it, which reads them in full first, formatted when the
    // display's text is first read. A display whose value does not read
    // keeps its text.
    void writeDisplay(Field display, Field value, Field mask);
    // text put into f, and f's old text handed back in `text`: the two
    // strings trade their storage, so the next text can be written over the
    // old one. With a reading, the text's own: what ReadNumber() gives for
    // it, which the caller has taken already.
    void exchange(Field f, std::string& text);
    void exchange(Field f, std::string& text, const Reading& reading);
    // f's text, and its reading, copied from another field.
    void copy(Field f, Field from);

    // A count that changes whenever f's text, or what it reads as, may have
    // changed: at each write of f, and when the store takes up another
    // locale. Whoever keeps something it made of a text (the tick, the
    // velocity sum as the decimal type) knows by it that the text is still
    // the one it made.
    std::uint32_t version(Field f) const { return m_versions[index(f)]; }

    // The fields written since the last call (or since the store was made,
    // which writes them all), one bit per field (bit index(f)), and clears
    // the record. The window uses it to show only what changed.
    std::uint32_t takeChanged();

private:
    static constexpr std::uint32_t bit(Field f) { return 1u << index(f); }
    static bool sameLocale(const NumberLocale& a, const NumberLocale& b);

    // Marks f changed, with a text of its own (no longer a pending display,
    // its reading not yet taken unless the caller gives it). The input
    // mirrors: the mass and length displays follow their inputs whoever
    // writes them.
    void wrote(Field f)
    {
        m_changed |= bit(f);
        m_pending &= ~bit(f);
        m_unwritten &= ~bit(f);
        m_read &= ~bit(f);
        ++m_versions[index(f)];
        if (isMirrored(f))
            mirror(f);
    }
    static constexpr bool isMirrored(Field f) { return f == Field::RestMass || f == Field::ProperLength; }
    void mirror(Field input);
    void takeReading(Field f) const;
    void writePending(Field f) const;
    void writePendingAsFollowed(int i) const;
    void changeLocale() const;

    // mutable: the readings and the pending displays are a cache of what
    // the texts are and read as, filled in when they are read.
    mutable std::array<std::string, fieldCount> m_texts;
    mutable std::array<Reading, fieldCount> m_readings;
    mutable std::uint32_t m_read = 0;  // the fields whose reading m_readings holds
    // The fields whose text is m_numbers[f], to be written when read.
    mutable std::uint32_t m_unwritten = 0;
    std::array<double, fieldCount> m_numbers{};
    // The displays that hold their value's text (or, where m_unwritten says
    // so, its number), to be rounded to m_pendingPlaces when read.
    mutable std::uint32_t m_pending = 0;
    std::array<std::uint8_t, fieldCount> m_pendingPlaces{};
    mutable std::array<std::uint32_t, fieldCount> m_versions{};
    mutable NumberLocale m_locale;  // the one the readings and pending displays are in
    std::uint32_t m_changed = 0;
};

// The number a text reads as, or NaN when it does not read.
//
// The run and the commands write the fields they read only through the
// conversions, and read the inputs only once checkInputs() has accepted
// them, so the text always reads. Should one not, NaN fails every test it
// meets: the run ends rather than compute with a guess, a redraw waits for a
// run flag of 1, a spin step leaves the time factor alone.
inline double numberIn(const Reading& reading)
{
    return reading.ok() ? reading.value : std::numeric_limits<double>::quiet_NaN();
}
inline double numberIn(std::string_view text)
{
    return numberIn(ReadNumber(text));
}

// The number a field's text reads as, or NaN (see numberIn): the store's
// reading of it.
inline double storedNumber(const FieldStore& store, Field f)
{
    return numberIn(store.reading(f));
}

}  // namespace tessivarne
