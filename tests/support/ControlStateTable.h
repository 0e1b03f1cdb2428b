#pragma once

// The settings the controls show in each state of the window, as the tests
// expect them: written out here once, apart from the code that makes them.

#include "simulation/ControlHost.h"
#include "simulation/Field.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace tessivarne {

struct ControlSettings {
    bool accelerate;          // CommandButton1
    bool stop;                // CommandButton2
    bool initialize;          // CommandButton3
    bool menuInitialize;      // mnuInitialize
    bool about;               // mnuAbout
    bool inputsLocked;        // Text1, Text2 and Text8
    std::string runFlag;      // Text3
    bool inputsAlike = true;  // false when the three inputs are not locked alike

    bool operator==(const ControlSettings&) const = default;

    bool enabled(Control control) const
    {
        switch (control) {
        case Control::Accelerate:
            return accelerate;
        case Control::Stop:
            return stop;
        case Control::Initialize:
            return initialize;
        case Control::InitializeMenu:
            return menuInitialize;
        case Control::AboutMenu:
            return about;
        }
        return false;
    }
};

inline constexpr Control allControls[] = {Control::Accelerate, Control::Stop, Control::Initialize,
                                          Control::InitializeMenu, Control::AboutMenu};

// What a host's controls show: each control's setting as `enabled(control)`
// reads it, each input's as `locked(field)` does, and the run flag. The
// fake host and the window are read alike through it.
template <typename Enabled, typename Locked>
ControlSettings settingsShown(const Enabled& enabled, const Locked& locked, std::string runFlag)
{
    const bool inputsLocked = locked(inputFields[0]);
    bool inputsAlike = true;
    for (Field f : inputFields)
        inputsAlike = inputsAlike && locked(f) == inputsLocked;
    return {.accelerate = enabled(Control::Accelerate),
            .stop = enabled(Control::Stop),
            .initialize = enabled(Control::Initialize),
            .menuInitialize = enabled(Control::InitializeMenu),
            .about = enabled(Control::AboutMenu),
            .inputsLocked = inputsLocked,
            .runFlag = std::move(runFlag),
            .inputsAlike = inputsAlike};
}

//                 CB1    CB2    CB3    mnuInit mnuAbout locked flag
inline ControlSettings settingsOf(ControlState state)
{
    switch (state) {
    case ControlState::Idle:
        return {true, false, false, false, true, false, "0"};
    case ControlState::Running:
        return {false, true, false, false, false, true, "0"};
    case ControlState::Paused:
        return {true, false, true, true, false, true, "1"};
    case ControlState::Ended:
        return {false, false, true, true, false, true, "1"};
    case ControlState::CreditsRunning:
        return {false, false, false, false, false, true, "0"};
    case ControlState::CreditsShown:
        return {false, false, true, true, false, true, "0"};
    }
    return {};
}

// Running, once Stop was handled in the tick in progress: Stop is off and
// the run flag up, and nothing else changes until that tick has completed
// and the run shows Paused.
inline ControlSettings stoppingSettings()
{
    ControlSettings s = settingsOf(ControlState::Running);
    s.stop = false;
    s.runFlag.assign(1, '1');  // not = "1": GCC 12 warns falsely of overlap (-Wrestrict) there
    return s;
}

inline const char* stateName(ControlState state)
{
    switch (state) {
    case ControlState::Idle:
        return "Idle";
    case ControlState::Running:
        return "Running";
    case ControlState::Paused:
        return "Paused";
    case ControlState::Ended:
        return "Ended";
    case ControlState::CreditsRunning:
        return "CreditsRunning";
    case ControlState::CreditsShown:
        return "CreditsShown";
    }
    return "?";
}

// What the controls showed at each moment a test looked, one entry a look.
using SettingsSeen = std::vector<ControlSettings>;

// For QCOMPARE's message.
inline char* toString(const ControlSettings& s)
{
    return qstrdup(
        QStringLiteral("{CB1 %1, CB2 %2, CB3 %3, mnuInitialize %4, mnuAbout %5, inputs %6, flag %7}")
            .arg(s.accelerate)
            .arg(s.stop)
            .arg(s.initialize)
            .arg(s.menuInitialize)
            .arg(s.about)
            .arg(!s.inputsAlike       ? "locked unalike"
                     : s.inputsLocked ? "locked"
                                      : "editable",
                 QString::fromStdString(s.runFlag))
            .toLatin1()
            .constData());
}

inline char* toString(const SettingsSeen& seen)
{
    QByteArray all;
    for (const ControlSettings& s : seen) {
        char* one = toString(s);
        all += one;
        all += '\n';
        delete[] one;
    }
    return qstrdup(all.constData());
}

}  // namespace tessivarne
