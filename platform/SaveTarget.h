#pragma once

#include <string>

namespace tessivarne {

// What stands at a file name: nothing yet, a regular file, or something that
// saving must not replace. Device is a character or a block device (or any
// other kind of node a system may have).
enum class FileKind { None, Regular, Folder, Device, Fifo, Socket, Link };

// Where saving to a name writes, and what stands there now: the name itself,
// or, when the name is a symbolic link, the file its links lead to (the
// link is kept, and the file it leads to is written). Found by looking at
// the names alone, without opening anything: opening a FIFO waits for a
// reader, and opening a device may act on it.
class SaveTarget {
public:
    explicit SaveTarget(const std::string& name);

    // The file that saving writes: the name as given, or where its links
    // end, with the folders on the way written out.
    const std::string& file() const { return m_file; }
    // The name is a symbolic link (to file()).
    bool throughLink() const { return m_throughLink; }
    // What stands at file(): None for a file not made yet.
    FileKind kind() const { return m_kind; }
    // Why the name cannot be followed: ELOOP for a loop of links, EACCES for
    // a folder that may not be searched, ENOTDIR, ENAMETOOLONG...; 0 when it
    // can.
    int error() const { return m_error; }

    // Saving may write there: a new file or a regular one.
    bool writable() const
    {
        return m_error == 0 && (m_kind == FileKind::None || m_kind == FileKind::Regular);
    }

private:
    std::string m_file;
    FileKind m_kind = FileKind::None;
    bool m_throughLink = false;
    int m_error = 0;
};

}  // namespace tessivarne
