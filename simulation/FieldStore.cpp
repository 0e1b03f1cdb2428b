/*
 * Holds the text of every field and records each write as a bit in m_changed, which takeChanged
 * hands over and clears. Writes to the rest mass or proper length also pass through wrote() to
 * mirror(), which copies the text to the matching display.
 */
#include "simulation/FieldStore.h"

#include "numbers/LocaleNumbers.h"
#include "simulation/NumberText.h"

namespace tessivarne {

FieldStore::FieldStore()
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
}

void FieldStore::mirror(Field input)
{
    // Any field but RestMass lands on LengthDisplay, so wrote() calls this for the two inputs
    // alone.
    const Field display = input == Field::RestMass ? Field::MassDisplay : Field::LengthDisplay;
    m_texts[index(display)].assign(m_texts[index(input)]);
    m_changed |= 1u << index(display);
}

std::uint32_t FieldStore::takeChanged()
{
    const std::uint32_t changed = m_changed;
    m_changed = 0;
    return changed;
}

}  // namespace tessivarne
