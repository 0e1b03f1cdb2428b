#pragma once

namespace tessivarne {

// Watches the window toolkit start. Without a usable display, or asked for
// a platform plugin it has not got (-platform nonesuch), Qt cannot load a
// platform plugin: it prints a few lines and aborts ("no Qt platform plugin
// could be initialized", exit status 134). While a PlatformWatch lives it
// holds Qt's messages back; on that fatal message it prints one line that
// says there is no usable display, or that the plugin asked for is unknown
// (with the ones Qt has), names tessivarne-run, and ends the program with
// exitNoWindow. Make one just before the QApplication and let
// it go just after: the messages it held are then passed on as Qt would
// have printed them.
class PlatformWatch {
public:
    PlatformWatch();
    ~PlatformWatch();
    PlatformWatch(const PlatformWatch&) = delete;
    PlatformWatch& operator=(const PlatformWatch&) = delete;
};

}  // namespace tessivarne
