#pragma once

namespace tessivarne {

// The monotonic clock that the pauses keep, in nanoseconds.
long long monotonicNanoseconds();

// Blocks the calling thread for the given number of milliseconds, and not
// noticeably longer: it sleeps to the pause's end on the monotonic clock
// with the thread's timer slack at 1 ns, so it wakes up a few tens of
// microseconds late at most on an idle machine, and spends no processor
// time waiting. (A sleep of a length with the default slack of 50 us
// oversleeps by that much and more, which at 1 ms pauses costs a tenth of
// the rate.)
void pauseMilliseconds(int milliseconds);

// A pause that begins when it is made and ends the given number of
// milliseconds later, whatever the thread does in between: work done before
// finish() takes the place of sleep, it does not make the pause longer
// (unless it takes longer than the whole pause).
class Pause {
public:
    explicit Pause(int milliseconds);

    // A pause that ends at the given moment of the monotonic clock, for a
    // step whose usual length is the given number of milliseconds: none
    // for 0 or less, as for Pause(0).
    static Pause until(long long deadline, int usualMilliseconds);

    // The moment the pause ends, on the monotonic clock.
    long long deadline() const { return m_deadline; }

    // Sleeps until the pause's end; returns at once if that has passed. The
    // wake-up comes a little after the end, never before it: a run's
    // deadlines, which follow one another by a period whatever each pause
    // overslept, absorb the lateness (platform/TickDeadline.h).
    void finish();

private:
    Pause(int milliseconds, long long deadline);

    int m_milliseconds;
    long long m_deadline;  // ns on the monotonic clock
};

}  // namespace tessivarne
