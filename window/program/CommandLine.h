#pragma once

#include <QStringList>

#include <optional>

namespace tessivarne {

// The window program's command line: --help and --version, and the Qt
// toolkit's own options (-platform, -style...), which QApplication takes.

// Answers --help and --version from the raw arguments, before the toolkit
// starts, so neither needs a display. The exit status when the program is
// to end here; nullopt to go on and open the window.
std::optional<int> answerBeforeWindow(int argc, char* argv[]);

// Says in one line on stderr what is left once QApplication has taken the
// toolkit's options (an unknown option, a file name): the window program
// takes no command line of its own, so it ignores them and opens its window.
void warnLeftOver(const QStringList& arguments);

// What each exit status of the window program means.
inline constexpr int exitNoWindow = 1;  // no usable display, or no such platform plugin: no window

}  // namespace tessivarne
