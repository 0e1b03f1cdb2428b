#pragma once

namespace tessivarne {

// Blocks the calling thread for the given number of milliseconds, and not
// noticeably longer: a plain sleep on Linux oversleeps by the timer slack and
// the wake-up latency, which at 1 ms pauses costs a tenth of the rate.
void pauseMilliseconds(int milliseconds);

} // namespace tessivarne
