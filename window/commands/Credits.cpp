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
    {firstCreditWord, Field::Text1, std::nullopt}, {"Brondimaxel", Field::Text2, Field::Label19},
    {"v.1.2", Field::Text8, Field::Label24},       {"Compiled", Field::Label17, std::nullopt},
    {"by", Field::Label18, std::nullopt},          {"Korvandule", Field::Label19, std::nullopt},
    {"November", Field::Label24, std::nullopt},    {"2013", Field::Label20, std::nullopt},
    {"Vesmor", Field::Label21, std::nullopt},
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
        }
    }

    showCreditsShown(host);
    return true;
}

}  // namespace tessivarne
