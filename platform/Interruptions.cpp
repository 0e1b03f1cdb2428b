#include "platform/Interruptions.h"

#include <unistd.h>

namespace tessivarne {

namespace {

constexpr int caughtSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caught = 0;

sigset_t caughtSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : caughtSignals)
        sigaddset(&set, s);
    return set;
}

void setDisposition(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    // One handler at a time; and no SA_RESTART, so that a write waiting for
    // a reader returns.
    action.sa_mask = caughtSet();
    sigaction(signal, &action, nullptr);
}

void onSignal(int signal)
{
    if (caught == 0) {
        caught = signal;
        return;
    }
    // A second one: uncaught from now on, it ends the program once this
    // handler returns (sigaction and raise are async-signal-safe).
    for (int s : caughtSignals)
        setDisposition(s, SIG_DFL);
    raise(signal);
}

}  // namespace

void catchInterruptions()
{
    for (int s : caughtSignals) {
        struct sigaction before = {};
        sigaction(s, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            setDisposition(s, onSignal);
    }
}

int interruption()
{
    return caught;
}

void endIfInterrupted()
{
    const int signal = caught;
    if (signal == 0)
        return;
    setDisposition(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // not reached: the signal ends the program
}

HeldInterruptions::HeldInterruptions()
{
    const sigset_t set = caughtSet();
    sigprocmask(SIG_BLOCK, &set, &m_before);
}

HeldInterruptions::~HeldInterruptions()
{
    sigprocmask(SIG_SETMASK, &m_before, nullptr);
}

}  // namespace tessivarne
