#pragma once

#include <cstdint>

namespace tessivarne {

// A frame of a 60 Hz screen, in nanoseconds. The window follows a run at
// that pace at the most: the displays and the chart are drawn no more often,
// since drawing every tick of a fast run would cost more than the tick.
inline constexpr std::int64_t frameNanoseconds = 1'000'000'000 / 60;

}  // namespace tessivarne
