#include "simulation/FieldStore.h"

#include "numbers/LocaleNumbers.h"
#include "simulation/NumberText.h"

namespace tessivarne {

FieldStore::FieldStore()
{
    for (int i = 0; i < fieldCount; ++i) {
        m_texts[i].reserve(numberTextCapacity);
        assign(static_cast<Field>(i), initialText(static_cast<Field>(i)));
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
    assign(f, text);
    mirror(f);
}

void FieldStore::exchange(Field f, std::string& text)
{
    m_texts[index(f)].swap(text);
    m_changed |= 1u << index(f);
    mirror(f);
}

void FieldStore::mirror(Field f)
{
    if (f == Field::RestMass)
        assign(Field::MassDisplay, m_texts[index(f)]);
    else if (f == Field::ProperLength)
        assign(Field::LengthDisplay, m_texts[index(f)]);
}

std::uint32_t FieldStore::takeChanged()
{
    const std::uint32_t changed = m_changed;
    m_changed = 0;
    return changed;
}

void FieldStore::assign(Field f, std::string_view text)
{
    // assign() keeps the string's capacity, so a tick's writes do not allocate.
    m_texts[index(f)].assign(text);
    m_changed |= 1u << index(f);
}

}  // namespace tessivarne
