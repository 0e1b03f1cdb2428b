#pragma once

namespace tessivarne {

// The names the program goes by to the desktop and to its settings:
// QSettings keeps them in ~/.config/Tessivarne/Tessivarne.conf (under
// XDG_CONFIG_HOME). Set once the application object exists.
void nameTheProgram();

}  // namespace tessivarne
