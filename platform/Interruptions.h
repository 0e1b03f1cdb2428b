#pragma once

#include <csignal>

namespace tessivarne {

// The signals that ask a command-line program to stop: SIGINT (Ctrl+C),
// SIGTERM and SIGHUP. Caught, they let the program stop between two lines of
// its output rather than within one, and then end by the signal as if it
// had not been caught (status 128 + the signal in the shell).

// Catches them, each unless it was ignored when the program started (as a
// shell ignores SIGINT for a command it starts in the background). The
// first one caught is kept for interruption(); a second one ends the
// program at once, as an uncaught one does. A write that waits for its
// output (a pipe, a terminal) returns when one comes.
void catchInterruptions();

// The signal caught, or 0.
int interruption();

// Ends the program by the signal caught, as if it had not been caught.
// Returns when none was.
void endIfInterrupted();

// While one lives, the signals that catchInterruptions() catches wait until
// it ends: around a write that must not be cut, even by a second signal.
class HeldInterruptions {
public:
    HeldInterruptions();
    ~HeldInterruptions();
    HeldInterruptions(const HeldInterruptions&) = delete;
    HeldInterruptions& operator=(const HeldInterruptions&) = delete;

private:
    sigset_t m_before;
};

}  // namespace tessivarne
