#pragma once

#include <QString>

namespace tessivarne {

// What a save dialog saves: the chart's picture or the run's table.
enum class SaveKind { picture, table };

// The folder a save dialog opens in: where the last file of its kind was
// saved, kept from one start of the program to the next (QSettings); the
// first time, and when that folder is gone, the user's Pictures folder for
// a picture and Documents folder for a table (QStandardPaths, which follows
// the desktop's user-dirs.dirs), or the home folder where that is missing
// too. Never the folder the program was started in.
QString saveFolder(SaveKind kind);
// Keeps the folder of a file saved.
void keepSaveFolder(SaveKind kind, const QString& folder);

}  // namespace tessivarne
