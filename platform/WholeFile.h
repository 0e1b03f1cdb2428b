#pragma once

#include "platform/SaveTarget.h"

#include <string>
#include <string_view>

namespace tessivarne {

// How writing a file whole went.
struct FileWrite {
    // The system's error of the step that failed (ENOSPC, EACCES, EROFS...);
    // 0 when none did.
    int error = 0;
    // What stood at the file instead of a regular one, when that stopped the
    // write (it came there after the name was looked at); None otherwise.
    FileKind refused = FileKind::None;

    bool written() const { return error == 0 && refused == FileKind::None; }
};

// Writes `bytes` as the whole of the regular file `file` (a SaveTarget's
// file()), new or replaced, or leaves everything as it was: the bytes go to
// a temporary file beside it, which is synced and then renamed over it, and
// removed on any failure. A replaced file keeps its permissions (without
// set-user-ID, set-group-ID and sticky bits) and, where the system lets it,
// its owner and group. A regular file that the user may not write is left
// alone (EACCES), though its folder would let it be replaced.
//
// Only a regular file is replaced, or a name where nothing stands made: the
// replacement swaps the new file with what stands at the name in one step
// and looks at what it got back, so a FIFO, a device, a socket, a folder or
// a link that comes there meanwhile is swapped back and kept. File systems
// that cannot swap (NFS) look just before the rename instead.
FileWrite writeWholeFile(const std::string& file, std::string_view bytes);

}  // namespace tessivarne
