#pragma once

namespace tessivarne {

// The monotonic clock that the pauses keep, in nanoseconds.
long long monotonicNanoseconds();

// Blocks the calling thread for the given number of milliseconds, and not
// noticeably longer: a plain sleep on Linux oversleeps by the timer slack and
// the wake-up latency, which at 1 ms pauses costs a tenth of the rate.
void pauseMilliseconds(int milliseconds);

// A pause that begins when it is made and ends the given number of
// milliseconds later, whatever the thread does in between: work done before
// finish() takes the place of sleep, it does not make the pause longer
// (unless it takes longer than the whole pause).
class Pause {
public:
    explicit Pause(int milliseconds);

    // A pause that ends at the given moment of the monotonic clock. Its usual
    // length in milliseconds tells how late a sleep of its kind wakes up.
    static Pause until(long long deadline, int usualMilliseconds);

    // The moment the pause ends, on the monotonic clock.
    long long deadline() const { return m_deadline; }

    // Blocks until the pause's end; returns at once if that has passed.
    void finish();

private:
    Pause(int milliseconds, long long deadline);

    int m_milliseconds;
    long long m_deadline;  // ns on the monotonic clock
};

}  // namespace tessivarne
