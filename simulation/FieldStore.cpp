#include "simulation/FieldStore.h"

#include "numbers/DisplayNumbers.h"
#include "numbers/LocaleNumbers.h"
#include "simulation/NumberText.h"

namespace tessivarne {

FieldStore::FieldStore() : m_locale(NumberLocale::current()), m_generation(NumberLocale::generation())
{
    for (int i = 0; i < fieldCount; ++i) {
        m_texts[i].reserve(numberTextCapacity);
        setText(static_cast<Field>(i), initialText(static_cast<Field>(i)));
    }
}

std::string FieldStore::initialText(Field f)
{
    for (Field mask : maskFields) {
        if (f == mask)
            return std::string(initialMaskPlaces, '0');
    }
    switch (f) {
    case Field::Force:
        return WriteInteger(200);
    case Field::RestMass:
        return WriteInteger(4);
    case Field::ProperLength:
        return WriteNumber(0.8);
    case Field::TimeFactor:
        return WriteInteger(1000);
    case Field::MassDisplay:
        // Taken from the input's own initial text, so display and input agree from the start.
        return initialText(Field::RestMass);
    case Field::LengthDisplay:
        return initialText(Field::ProperLength);
    default:
        return WriteInteger(0);
    }
}

void FieldStore::setText(Field f, std::string_view text)
{
    // assign() keeps the string's capacity, so a tick's writes do not allocate.
    m_texts[index(f)].assign(text);
    wrote(f);
    if (isMirrored(f))
        mirror(f);
}

void FieldStore::writeNumber(Field f, double x)
{
    writeNumber(f, RoundNumber(x));
}

void FieldStore::writeNumber(Field f, const SignificantDigits& rounded)
{
    followLocale();
    m_rounded[index(f)] = rounded;
    unwritten(f, Source::Rounded);
    mirrored(f);
}

void FieldStore::writeNumberWhenRead(Field f, double x)
{
    followLocale();
    m_numbers[index(f)] = x;
    unwritten(f, Source::Number);
    mirrored(f);
}

void FieldStore::writeDecimal(Field f, const Decimal& sum, const Reading& reading)
{
    followLocale();
    m_decimals[index(f)] = sum;
    unwritten(f, Source::Decimal);
    m_decimal |= bit(f);
    m_readings[index(f)] = reading;
    m_read |= bit(f);
    mirrored(f);
}

void FieldStore::writeDisplay(Field display, Field value, Field mask)
{
    followLocale();
    // A text not yet written reads once written, as every written number
    // does; of a text, the reading says whether FormatDisplay() would take
    // it: it does exactly when the text reads as a number.
    const bool fromSource = ownSource(value);
    if (!fromSource && !readingAsFollowed(value).ok())
        return;
    const int places = placesOf(text(mask));
    if (fromSource)
        copySource(index(display), index(value));
    else if (display != value)
        m_texts[index(display)].assign(text(value));
    wrote(display);
    m_pending |= bit(display);
    m_pendingPlaces[index(display)] = static_cast<std::uint8_t>(places);
    if (fromSource)
        m_unwritten |= bit(display);
    mirrored(display);  // its mirror shows what it shows: formatted at once
}

void FieldStore::copy(Field f, Field from)
{
    followLocale();
    const bool fromSource = ownSource(from);
    const bool decimal = m_decimal & bit(from);
    const bool read = m_read & bit(from);
    if (fromSource)
        copySource(index(f), index(from));
    else
        m_texts[index(f)].assign(text(from));
    if (decimal)
        m_decimals[index(f)] = m_decimals[index(from)];
    wrote(f);
    if (fromSource)
        m_unwritten |= bit(f);
    if (decimal)
        m_decimal |= bit(f);
    if (read) {
        m_readings[index(f)] = m_readings[index(from)];
        m_read |= bit(f);
    }
    mirrored(f);
}

void FieldStore::copySource(int to, int from)
{
    m_sources[to] = m_sources[from];
    switch (m_sources[from]) {
    case Source::Number:
        m_numbers[to] = m_numbers[from];
        break;
    case Source::Rounded:
        m_rounded[to] = m_rounded[from];
        break;
    case Source::Decimal:
        m_decimals[to] = m_decimals[from];
        break;
    }
}

void FieldStore::mirror(Field input)
{
    const Field display = input == Field::RestMass ? Field::MassDisplay : Field::LengthDisplay;
    m_texts[index(display)].assign(m_texts[index(input)]);
    wrote(display);
}

void FieldStore::takeReading(Field f) const
{
    // The same as ReadNumber(): from the digits a number was rounded to
    // where they give it at once, otherwise from the text, quicker for a
    // text the program wrote.
    const int i = index(f);
    std::optional<Reading> reading;
    if (ownSource(f) && m_sources[i] == Source::Rounded)
        reading = ReadWrittenNumber(m_rounded[i]);
    m_readings[i] = reading ? *reading : ReadWrittenNumber(text(f));
    m_read |= bit(f);
}

void FieldStore::writePending(Field f) const
{
    followLocale();  // which may have written it already
    writePendingAsFollowed(index(f));
}

void FieldStore::writePendingAsFollowed(int i) const
{
    std::string& text = m_texts[i];
    if (m_unwritten & bit(i)) {
        switch (m_sources[i]) {
        case Source::Number:
            WriteNumber(m_numbers[i], m_locale, text);
            break;
        case Source::Rounded:
            WriteNumber(m_rounded[i], m_locale, text);
            break;
        case Source::Decimal:
            m_decimals[i].toText(m_locale.decimalSeparator, text);
            break;
        }
    }
    // A display holds its value's text, which read as a number when it was
    // written, so formatting it cannot fail; it reads it in full before
    // writing over it.
    if (m_pending & bit(i))
        formatPlaces(text, m_pendingPlaces[i], m_locale, text);
    m_unwritten &= ~bit(i);
    m_pending &= ~bit(i);
}

bool FieldStore::sameLocale(const NumberLocale& a, const NumberLocale& b)
{
    return a.decimalSeparator == b.decimalSeparator && a.minusSign == b.minusSign && a.ownZero == b.ownZero
        && a.otherSeparator == b.otherSeparator;
}

void FieldStore::changeLocale() const
{
    m_generation = NumberLocale::generation();
    if (sameLocale(m_locale, NumberLocale::current()))
        return;  // the same conventions set again
    // The pending texts were written in the locale followed so far, and so
    // were the readings; what a text reads as may change with the locale,
    // and a kept sum is no longer what its text reads as.
    for (int i = 0; i < fieldCount; ++i)
        writePendingAsFollowed(i);
    m_read = 0;
    m_decimal = 0;
    m_locale = NumberLocale::current();
}

std::uint32_t FieldStore::takeChanged()
{
    const std::uint32_t changed = m_changed;
    m_changed = 0;
    return changed;
}

}  // namespace tessivarne
