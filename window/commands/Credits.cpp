#include "window/commands/Credits.h"

#include "simulation/ControlStates.h"

#include <optional>
#include <string_view>

namespace tessivarne {

namespace {

struct Phase {
    std::string_view word;
    Field target;
    std::optional<Field> cleared;  // emptied after each character
};

// The first two words are the window's title. Typing into the mass and
// length fields would show each partial word on their mirrors, so those
// displays are emptied again until their own words come.
constexpr Phase phases[] = {
    {firstCreditWord, Field::Force, std::nullopt},
    {"Brondimaxel", Field::RestMass, Field::MassDisplay},
    {"v.1.2", Field::ProperLength, Field::LengthDisplay},
    {"Compiled", Field::AccelerationDisplay, std::nullopt},
    {"by", Field::VelocityDisplay, std::nullopt},
    {"Korvandule", Field::MassDisplay, std::nullopt},
    {"November", Field::LengthDisplay, std::nullopt},
    {"2013", Field::StationaryClock, std::nullopt},
    {"Vesmor", Field::TimeOnBoardDisplay, std::nullopt},
};

}  // namespace

bool Credits(FieldStore& store, ControlHost& host)
{
    showCreditsRunning(host);

    for (const Phase& phase : phases) {
        for (std::size_t n = 0; n < phase.word.size();) {
            if (!host.processPendingEvents())
                return false;
            ++n;
            host.pause(creditsStepMilliseconds);
            store.setText(phase.target, phase.word.substr(0, n));
            if (phase.cleared)
                store.setText(*phase.cleared, "");
            host.characterTyped();
        }
    }

    showCreditsShown(host);
    return true;
}

}  // namespace tessivarne
