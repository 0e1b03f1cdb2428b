#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessivarne {

// Every named text of the window: the input fields, the hidden fields that
// serve as the simulation's variables, and the display labels.
enum class Field : std::uint8_t {
    Text1,    // force F, N (input)
    Text2,    // rest mass m0, kg (input)
    Text3,    // run flag, "0" or "1"
    Text4,    // precision mask of the acceleration and velocity displays
    Text5,    // precision mask of the inertial-mass display
    Text6,    // time fast-forward factor k: 1, 10, 100 or 1000
    Text7,    // precision mask of the accelerated-system time display
    Text8,    // proper length L0, m (input)
    Text9,    // acceleration a of the latest tick, km/s^2
    Text10,   // velocity v of the latest completed tick, km/s
    Text11,   // inertial mass m, kg; "0" until a run has computed one
    Text12,   // length L seen from the stationary system, m
    Text13,   // elapsed time tau in the accelerated system, s
    Text14,   // precision mask of the length display
    Text15,   // velocity accumulator, exact decimal, km/s
    Label17,  // acceleration display
    Label18,  // velocity display
    Label19,  // inertial-mass display; mirrors Text2 until a tick writes it
    Label20,  // stationary clock, whole seconds (its only store)
    Label21,  // accelerated-system time display
    Label24,  // length display; mirrors Text8 until a tick writes it
};

// The three input fields: force, rest mass and length.
inline constexpr Field inputFields[] = {Field::Text1, Field::Text2, Field::Text8};

// The four precision masks, of the acceleration and velocity displays, the
// inertial-mass display, the length display and the accelerated-system time
// display. A mask is a text of zeros, one for each decimal place shown.
inline constexpr Field maskFields[] = {Field::Text4, Field::Text5, Field::Text14, Field::Text7};

// The six displays, in the order the window lays them out and the runner
// prints them: acceleration, velocity, inertial mass, length, the stationary
// clock and the accelerated-system time.
inline constexpr Field displayFields[] = {Field::Label17, Field::Label18, Field::Label19,
                                          Field::Label24, Field::Label20, Field::Label21};

// Which mask rounds which stored value onto which display. The stationary
// clock has no mask: its caption is its only store, shown as written.
struct MaskedDisplay {
    Field mask;
    Field value;
    Field display;
};
inline constexpr MaskedDisplay maskedDisplays[] = {
    {Field::Text4, Field::Text9, Field::Label17},  {Field::Text4, Field::Text10, Field::Label18},
    {Field::Text5, Field::Text11, Field::Label19}, {Field::Text14, Field::Text12, Field::Label24},
    {Field::Text7, Field::Text13, Field::Label21},
};

// A mask holds 0 to this many zeros.
inline constexpr int maxMaskPlaces = 13;

inline constexpr int fieldCount = static_cast<int>(Field::Label24) + 1;

constexpr int index(Field f)
{
    return static_cast<int>(f);
}

// The control name ("Text1", "Label17", ...).
std::string_view fieldName(Field f);
std::optional<Field> fieldByName(std::string_view name);

}  // namespace tessivarne
