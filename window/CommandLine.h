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

// Refuses what is left once QApplication has taken the toolkit's options:
// an unknown option or an argument. The exit status, with one line on
// stderr; nullopt when nothing is left.
std::optional<int> refuseLeftOver(const QStringList& arguments);

// What each exit status of the window program means.
inline constexpr int exitNoWindow = 1;   // no usable display, or no such platform plugin: no window
inline constexpr int exitBadOption = 2;  // an unknown option or an argument

}  // namespace tessivarne
