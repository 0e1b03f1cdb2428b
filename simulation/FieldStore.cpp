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
    case Field::Text1:
        return WriteInteger(200);
    case Field::Text2:
        return WriteInteger(4);
    case Field::Text8:
        return WriteNumber(0.8);
    case Field::Text6:
        return WriteInteger(1000);
    case Field::Label19:
        return initialText(Field::Text2);
    case Field::Label24:
        return initialText(Field::Text8);
    default:
        return WriteInteger(0);
    }
}

void FieldStore::setText(Field f, std::string_view text)
{
    assign(f, text);
    // The input mirrors: the mass and length displays follow their inputs
    // whoever writes them.
    if (f == Field::Text2)
        assign(Field::Label19, text);
    else if (f == Field::Text8)
        assign(Field::Label24, text);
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
