#pragma once

#include "simulation/Field.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessivarne {

// All state of the program: the current text of every named field.
//
// The two input mirrors live here, because they hold whoever changes the
// input: whenever Text2 is written, Label19 gets the same text, and Label24
// likewise from Text8.
class FieldStore {
public:
    // A store holding the initial texts. The initial length is 0.8 written
    // in the current locale ("0,8" or "0.8"), so that it reads back as 0.8.
    FieldStore();

    const std::string& text(Field f) const { return m_texts[index(f)]; }
    void setText(Field f, std::string_view text);

    // The text of f to be replaced in place, for the conversions that write
    // straight into a string: no copy, and no allocation, since every text
    // keeps room for a written number. Marks f changed. Not for the mirrored
    // inputs Text2 and Text8, whose displays would not follow: write those
    // with setText().
    std::string& rewrite(Field f)
    {
        assert(f != Field::Text2 && f != Field::Text8);
        m_changed |= 1u << index(f);
        return m_texts[index(f)];
    }

    // The fields written since the last call (or since the store was made,
    // which writes them all), one bit per field (bit index(f)), and clears
    // the record. The window uses it to show only what changed.
    std::uint32_t takeChanged();

private:
    void assign(Field f, std::string_view text);

    std::array<std::string, fieldCount> m_texts;
    std::uint32_t m_changed = 0;
};

}  // namespace tessivarne
