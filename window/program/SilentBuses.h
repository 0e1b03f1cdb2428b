#pragma once

namespace tessivarne {

// A D-Bus bus that takes a connection but does not answer (its daemon
// stopped, a socket that is never read) would keep the window from opening:
// Qt 6.4 waits for it without a bound as it makes the window (the platform
// theme's menu bar asks the session bus, the accessibility bridge the
// accessibility bus). Before the QApplication is made, this asks both
// (BusProbe, within 2 s in all) and leaves one that does not answer alone
// for this start, with one line on stderr that says which and what the
// user loses. A bus that answers, or is absent, is left as it is: it keeps
// working as Qt has it, also if it stops answering later.
void leaveSilentBusesAlone();

}  // namespace tessivarne
