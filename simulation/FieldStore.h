#pragma once

#include "numbers/Decimal.h"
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
// taken at the first read after the text changed, from the text, or, for a
// number the program wrote, from what it was written from. It is always
// what ReadNumber() gives for the text: the same value, bit for bit, and
// the same refusals.
//
// A number the program writes (writeNumber(), writeDecimal()) is kept as
// what its text is written from, the 15 digits it was rounded to or the
// decimal sum, and its text is written when something reads it: the window
// at its frame, the runner when it prints a row. A display that a tick
// writes (writeDisplay()) is likewise formatted only when read. Until then
// the display holds a copy of its value's text as the tick wrote it (or of
// what that text is written from), and the places of its mask then, so that
// what it shows at last is exactly what formatting it at once would have
// shown, whatever the value and the mask hold by then. A value that the
// tick does not read back (the length seen from the stationary system) is
// not even rounded until it is read (writeNumberWhenRead()). text() is
// const, as before, and writes a pending text in place: the pending texts
// and the readings are a cache, invisible but for the time they save.
// Whoever reads a text through text() gets it written; there is no
// separate step to call.
//
// Readings and texts not yet written depend on the locale. The store
// follows one locale, the one current when it was made or when it last
// found the locale changed (followLocale()): its readings and pending texts
// are those of that locale. Whatever reads or writes a number follows the
// current locale itself (readingAsFollowed() apart); a change writes the
// pending texts in the locale they were written in and drops the readings
// and the kept sums.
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

    // A field's text; one the program wrote is written at its first read.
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
    // that could change the locale, as a tick does.
    const Reading& readingAsFollowed(Field f) const
    {
        if (!(m_read & bit(f)))
            takeReading(f);
        return m_readings[index(f)];
    }
    // Takes up the current locale if it is not the one the store follows.
    // Looking costs a comparison while the locale stays as it was.
    void followLocale() const
    {
        if (m_generation != NumberLocale::generation())
            changeLocale();
    }

    // The writes of a tick, which neither copy nor allocate: every text
    // keeps room for a written number. Each writes a field as setText()
    // does, the input mirrors included (which get their text at once), and
    // marks it changed.
    //
    // x rounded as WriteNumber() rounds it; the text written when read.
    void writeNumber(Field f, double x);
    // The same for digits that the caller has rounded (RoundNumber()).
    void writeNumber(Field f, const SignificantDigits& rounded);
    // The same, rounded too only when the text is read, for a value the tick
    // does not read back; x must be finite.
    void writeNumberWhenRead(Field f, double x);
    // A decimal sum, whose text (Decimal::toText()) is written when read.
    // The reading is the caller's, who has it already: what the text reads
    // as (Decimal::toDouble()).
    void writeDecimal(Field f, const Decimal& sum, const Reading& reading);
    // The display: the value's text rounded by the mask, as FormatDisplay()
    // writes it, which reads them in full first, formatted when the
    // display's text is first read. A display whose value does not read
    // keeps its text.
    void writeDisplay(Field display, Field value, Field mask);
    // f's text, and its reading, copied from another field.
    void copy(Field f, Field from);

    // The decimal sum f's text was written from (writeDecimal(), or a copy
    // of such a field), while f holds that text; null once anything else
    // wrote f, or the store took up another locale. Whoever adds to the sum
    // adds to this without reading its text.
    const Decimal* decimal(Field f) const
    {
        followLocale();
        return m_decimal & bit(f) ? &m_decimals[index(f)] : nullptr;
    }

    // The fields written since the last call (or since the store was made,
    // which writes them all), one bit per field (bit index(f)), and clears
    // the record. The window uses it to show only what changed.
    std::uint32_t takeChanged();

private:
    static constexpr std::uint32_t bit(Field f) { return 1u << index(f); }
    static constexpr std::uint32_t bit(int i) { return 1u << i; }
    static bool sameLocale(const NumberLocale& a, const NumberLocale& b);

    // What a text not yet written is to be written from.
    enum class Source : std::uint8_t {
        Number,   // m_numbers, rounded as WriteNumber() rounds it
        Rounded,  // m_rounded, as WriteNumber() writes the digits
        Decimal,  // m_decimals, as Decimal::toText() writes it
    };

    // Marks f changed, with nothing known of its new text yet: no pending
    // display, no source, no reading, no sum.
    void wrote(Field f)
    {
        m_changed |= bit(f);
        const std::uint32_t cleared = ~bit(f);
        m_pending &= cleared;
        m_unwritten &= cleared;
        m_read &= cleared;
        m_decimal &= cleared;
    }
    // After a write of f: an input's mirror shows its text, written at once.
    void mirrored(Field f)
    {
        if (isMirrored(f)) {
            writePending(f);
            mirror(f);
        }
    }
    // f is to be written from its source, which the caller has put in place.
    void unwritten(Field f, Source source)
    {
        wrote(f);
        m_sources[index(f)] = source;
        m_unwritten |= bit(f);
    }
    // f's own text is to be written from its source: a value's, not yet
    // rounded for a display.
    bool ownSource(Field f) const { return (m_unwritten & ~m_pending) & bit(f); }
    void copySource(int to, int from);
    static constexpr bool isMirrored(Field f) { return f == Field::RestMass || f == Field::ProperLength; }
    void mirror(Field input);
    void takeReading(Field f) const;
    void writePending(Field f) const;
    void writePendingAsFollowed(int i) const;
    void changeLocale() const;

    // mutable: the readings and the pending texts are a cache of what the
    // texts are and read as, filled in when they are read.
    mutable std::array<std::string, fieldCount> m_texts;
    mutable std::array<Reading, fieldCount> m_readings;
    mutable std::uint32_t m_read = 0;  // the fields whose reading m_readings holds
    // The fields whose text, or a display's value text, is to be written
    // from m_sources when read.
    mutable std::uint32_t m_unwritten = 0;
    std::array<Source, fieldCount> m_sources{};
    std::array<double, fieldCount> m_numbers{};
    std::array<SignificantDigits, fieldCount> m_rounded{};
    std::array<Decimal, fieldCount> m_decimals{};
    // The fields whose own text is that of m_decimals, written or not.
    mutable std::uint32_t m_decimal = 0;
    // The displays that hold their value's text (or, where m_unwritten says
    // so, what it is written from), to be rounded to m_pendingPlaces when
    // read.
    mutable std::uint32_t m_pending = 0;
    std::array<std::uint8_t, fieldCount> m_pendingPlaces{};
    mutable NumberLocale m_locale;           // the one the readings and pending texts are in
    mutable std::uint32_t m_generation = 0;  // NumberLocale::generation() when it was last followed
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
