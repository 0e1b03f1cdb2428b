#pragma once

namespace tessivarne {

// Makes QAccessible build the program's own accessible classes for its
// widgets: every QLineEdit (LineEditAccessible), DisplayLabel, SpinButton,
// ChartCanvas and ChartWindow; and has a tool's edit of a locked input over
// the bus answered truthfully (ReadOnlyEditGate). The program calls it
// once, after the application object is made; a test that shows the
// widgets calls it too. Safe to call more than once.
void installAccessibleInterfaces();

}  // namespace tessivarne
