#pragma once

#include <chrono>

namespace tessivarne {

// How a D-Bus bus met the probe's question.
enum class BusReply {
    Absent,    // none is named, none is there, or it refused: Qt fails at once too
    Answered,  // it took the connection and answered
    Silent,    // it took the connection and gave no answer in the time
};

// What the probe found of the buses the window toolkit connects to.
struct BusFindings {
    // The session bus: Qt's platform theme asks it for a desktop-wide menu
    // bar, and its accessibility bridge for the accessibility bus.
    BusReply session = BusReply::Absent;
    // The accessibility bus (AT-SPI), where screen readers find the window.
    // Absent too where Qt's bridge will not connect to it: without a session
    // bus when no address is named, or while org.a11y.Bus (the service that
    // tells its address on the session bus, at-spi-bus-launcher) does not
    // answer, which the bridge waits for without blocking the window.
    BusReply accessibility = BusReply::Absent;
};

// Asks, within a bound and before the toolkit connects, the buses that Qt 6.4
// waits for without one while it opens its window: libdbus, which Qt's D-Bus
// module uses, waits with no timeout for a bus that takes a connection but
// never completes its handshake (a stopped daemon, a socket that is never
// read). The accessibility bus is found as Qt's bridge and libatspi find it:
// AT_SPI_BUS_ADDRESS; else the X root window's AT_SPI_BUS property (read
// only where Qt reads it, its xcb platform); else, from the session bus, the
// address org.a11y.Bus tells, where that name has an owner (asking it
// otherwise would make the session bus start the service).
//
// Each bus is asked as Qt asks it, through libdbus, in a child process of
// its own, which is ended when the time is up: the program itself never
// waits on a bus. A question that cannot be asked (no process) counts as
// Absent, so that nothing changes.
class BusProbe {
public:
    BusProbe(std::chrono::milliseconds within, bool readRootWindow);

    const BusFindings& findings() const { return m_findings; }

private:
    BusFindings m_findings;
};

}  // namespace tessivarne
