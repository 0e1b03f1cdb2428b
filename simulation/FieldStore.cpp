#include "simulation/FieldStore.h"

#include "numbers/LocaleNumbers.h"
#include "simulation/NumberText.h"

namespace tessivarne {

FieldStore::FieldStore()
{
    for (std::string& text : m_texts)
        text.reserve(numberTextCapacity);
    const std::string twelvePlaces(12, '0');
    const std::string length = WriteNumber(0.8);

    assign(Field::Text1, "200");
    assign(Field::Text2, "4");
    assign(Field::Text8, length);
    assign(Field::Text6, "1000");
    for (Field f : {Field::Text3, Field::Text9, Field::Text15, Field::Text10, Field::Text11, Field::Text12,
                    Field::Text13, Field::Label17, Field::Label18, Field::Label20, Field::Label21})
        assign(f, "0");
    for (Field f : {Field::Text4, Field::Text5, Field::Text14, Field::Text7})
        assign(f, twelvePlaces);
    assign(Field::Label19, "4");
    assign(Field::Label24, length);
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
