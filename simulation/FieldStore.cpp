#include "simulation/FieldStore.h"

#include "numbers/DisplayNumbers.h"
#include "numbers/LocaleNumbers.h"
#include "simulation/NumberText.h"

namespace tessivarne {

namespace {

// Byte for byte, without a call of memcmp: the locale's texts are a byte or
// two, and a tick looks at them a few times.
bool sameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

FieldStore::FieldStore() : m_locale(NumberLocale::current())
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
}

void FieldStore::writeNumber(Field f, double x)
{
    std::string& text = m_texts[index(f)];
    WriteNumber(x, text);
    wrote(f);
    m_readings[index(f)] = ReadWrittenNumber(text);
    m_read |= bit(f);
}

void FieldStore::writeNumberWhenRead(Field f, double x)
{
    if (isMirrored(f)) {
        writeNumber(f, x);  // its mirror shows the text at once
        return;
    }
    wrote(f);
    m_numbers[index(f)] = x;
    m_unwritten |= bit(f);
}

void FieldStore::writeDisplay(Field display, Field value, Field mask)
{
    // A number not yet written reads once written, as every written number
    // does; of a text, the reading says whether FormatDisplay() would take
    // it: it does exactly when the text reads as a number.
    const bool number = m_unwritten & bit(value);
    if (!number && !readingAsFollowed(value).ok())
        return;
    const double x = m_numbers[index(value)];
    const int places = placesOf(text(mask));
    if (!number && display != value)
        m_texts[index(display)].assign(text(value));
    wrote(display);
    m_pending |= bit(display);
    m_pendingPlaces[index(display)] = static_cast<std::uint8_t>(places);
    if (number) {
        m_numbers[index(display)] = x;
        m_unwritten |= bit(display);
    }
    if (isMirrored(display)) {
        // Its mirror shows what it shows: formatted at once.
        writePending(display);
        mirror(display);
    }
}

void FieldStore::exchange(Field f, std::string& text)
{
    this->text(f);  // the old text handed back is written
    m_texts[index(f)].swap(text);
    wrote(f);
}

void FieldStore::exchange(Field f, std::string& text, const Reading& reading)
{
    exchange(f, text);
    m_readings[index(f)] = reading;
    m_read |= bit(f);
}

void FieldStore::copy(Field f, Field from)
{
    const bool read = m_read & bit(from);
    m_texts[index(f)].assign(text(from));
    wrote(f);
    if (read) {
        m_readings[index(f)] = m_readings[index(from)];
        m_read |= bit(f);
    }
}

void FieldStore::mirror(Field input)
{
    const Field display = input == Field::RestMass ? Field::MassDisplay : Field::LengthDisplay;
    m_texts[index(display)].assign(m_texts[index(input)]);
    m_changed |= bit(display);
    m_pending &= ~bit(display);
    m_unwritten &= ~bit(display);
    m_read &= ~bit(display);
    ++m_versions[index(display)];
}

void FieldStore::takeReading(Field f) const
{
    // The same as ReadNumber(), and quicker for a text the program wrote.
    m_readings[index(f)] = ReadWrittenNumber(text(f));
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
    if (m_unwritten & (1u << i))
        WriteNumber(m_numbers[i], m_locale, text);
    // A display holds its value's text, which read as a number when it was
    // written, so formatting it cannot fail; it reads it in full before
    // writing over it.
    if (m_pending & (1u << i))
        formatPlaces(text, m_pendingPlaces[i], m_locale, text);
    m_unwritten &= ~(1u << i);
    m_pending &= ~(1u << i);
}

bool FieldStore::sameLocale(const NumberLocale& a, const NumberLocale& b)
{
    return sameText(a.decimalSeparator, b.decimalSeparator) && sameText(a.minusSign, b.minusSign)
        && sameText(a.ownZero, b.ownZero) && sameText(a.otherSeparator, b.otherSeparator);
}

void FieldStore::changeLocale() const
{
    // The pending texts were written in the locale followed so far, and so
    // were the readings; what a text reads as may change with the locale.
    for (int i = 0; i < fieldCount; ++i) {
        writePendingAsFollowed(i);
        ++m_versions[i];
    }
    m_read = 0;
    m_locale = NumberLocale::current();
}

std::uint32_t FieldStore::takeChanged()
{
    const std::uint32_t changed = m_changed;
    m_changed = 0;
    return changed;
}

}  // namespace tessivarne
