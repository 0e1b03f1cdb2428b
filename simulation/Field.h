#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessivarne {

// Every named text of the window: the input fields, the hidden fields that
// serve as the simulation's variables, and the display labels. Each has two
// names: the control's (Text1, Label17), which the window, its tests and the
// runner's --displays header use, and what it holds (Force,
// AccelerationDisplay), which the simulation and the commands use.
enum class Field : std::uint8_t {
    Text1,
    Text2,
    Text3,
    Text4,
    Text5,
    Text6,
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12,
    Text13,
    Text14,
    Text15,
    Label17,
    Label18,
    Label19,
    Label20,
    Label21,
    Label24,

    // The inputs.
    Force = Text1,         // N
    RestMass = Text2,      // kg
    ProperLength = Text8,  // m
    // What a run computes, tick by tick.
    Acceleration = Text9,   // km/s^2, of the latest tick, the one that ended the run included
    VelocitySum = Text15,   // the velocity accumulator: exact decimal, km/s
    Velocity = Text10,      // km/s, of the latest completed tick
    InertialMass = Text11,  // kg; "0" until a run has computed one
    Length = Text12,        // m, seen from the stationary system
    TimeOnBoard = Text13,   // s
    // The displays, each its value rounded by its mask (maskedDisplays).
    AccelerationDisplay = Label17,
    VelocityDisplay = Label18,
    MassDisplay = Label19,      // mirrors RestMass until a tick writes it
    LengthDisplay = Label24,    // mirrors ProperLength until a tick writes it
    StationaryClock = Label20,  // whole seconds, unrounded: its caption is its only store
    TimeOnBoardDisplay = Label21,
    // The masks: a zero for each decimal place their displays show.
    AccelerationAndVelocityMask = Text4,
    MassMask = Text5,
    LengthMask = Text14,
    TimeOnBoardMask = Text7,
    // The run's pace and state.
    TimeFactor = Text6,  // k: 1, 10, 100 or 1000 simulated seconds per real second
    RunFlag = Text3,     // "0" while a run goes on, "1" once Stop was handled or it ended
};

// The three input fields.
inline constexpr Field inputFields[] = {Field::Force, Field::RestMass, Field::ProperLength};

// The four precision masks. A mask is a text of zeros, one for each decimal
// place its displays show.
inline constexpr Field maskFields[] = {Field::AccelerationAndVelocityMask, Field::MassMask, Field::LengthMask,
                                       Field::TimeOnBoardMask};

// The six displays, in the order the window lays them out and the runner
// prints them.
inline constexpr Field displayFields[] = {Field::AccelerationDisplay, Field::VelocityDisplay,
                                          Field::MassDisplay,         Field::LengthDisplay,
                                          Field::StationaryClock,     Field::TimeOnBoardDisplay};

// Which mask rounds which stored value onto which display. The stationary
// clock has no mask: its caption is its only store, shown as written.
struct MaskedDisplay {
    Field mask;
    Field value;
    Field display;
};
inline constexpr MaskedDisplay maskedDisplays[] = {
    {Field::AccelerationAndVelocityMask, Field::Acceleration, Field::AccelerationDisplay},
    {Field::AccelerationAndVelocityMask, Field::Velocity, Field::VelocityDisplay},
    {Field::MassMask, Field::InertialMass, Field::MassDisplay},
    {Field::LengthMask, Field::Length, Field::LengthDisplay},
    {Field::TimeOnBoardMask, Field::TimeOnBoard, Field::TimeOnBoardDisplay},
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
