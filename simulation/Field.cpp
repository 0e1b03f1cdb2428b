/*
 * Maps each Field to its control name and back through one table, whose positions are the
 * enumerators' values.
 */
#include "simulation/Field.h"

#include <array>

namespace tessivarne {

namespace {

// Must keep the enumerators' order: Label24 directly follows Label21, at position 20, although the
// numbering jumps.
constexpr std::array<std::string_view, fieldCount> names = {
    "Text1",  "Text2",   "Text3",   "Text4",   "Text5",   "Text6",   "Text7",
    "Text8",  "Text9",   "Text10",  "Text11",  "Text12",  "Text13",  "Text14",
    "Text15", "Label17", "Label18", "Label19", "Label20", "Label21", "Label24",
};

}  // namespace

std::string_view fieldName(Field f)
{
    return names[index(f)];
}

std::optional<Field> fieldByName(std::string_view name)
{
    for (int i = 0; i < fieldCount; ++i) {
        if (names[i] == name)
            return static_cast<Field>(i);
    }
    return std::nullopt;
}

}  // namespace tessivarne
