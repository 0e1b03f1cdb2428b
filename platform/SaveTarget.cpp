#include "platform/SaveTarget.h"

#include "platform/FilePaths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace tessivarne {

namespace {

// Linux follows at most 40 links in a row (MAXSYMLINKS) before it gives
// ELOOP; so does SaveTarget.
constexpr int mostLinks = 40;

// The text of the link at `path`; sets `error` when it cannot be read. The
// size that lstat tells is no guide: the links of /proc tell 0.
std::string linkText(const std::string& path, int& error)
{
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0) {
        error = errno;
        return {};
    }
    if (std::size_t(length) == text.size()) {
        error = ENAMETOOLONG;
        return {};
    }
    text.resize(std::size_t(length));
    return text;
}

// `path` with the folders on its way written out (their links followed, "."
// and ".." gone), for a name that a message shows; as it is when its folder
// cannot be found.
std::string withFolderWrittenOut(const std::string& path)
{
    const PathParts parts = splitPath(path);
    const std::unique_ptr<char, decltype(&std::free)> folder(::realpath(parts.folder.c_str(), nullptr),
                                                             &std::free);
    if (!folder)
        return path;
    const std::string written(folder.get());
    return (written == "/" ? written : written + '/') + parts.name;
}

}  // namespace

SaveTarget::SaveTarget(const std::string& name) : m_file(name)
{
    for (int links = 0;; ++links) {
        struct stat status { };
        if (::lstat(m_file.c_str(), &status) != 0) {
            m_kind = FileKind::None;
            if (errno != ENOENT)
                m_error = errno;
            break;
        }
        m_kind = fileKindOf(status.st_mode);
        if (m_kind != FileKind::Link)
            break;
        if (links == mostLinks) {
            m_error = ELOOP;
            break;
        }
        const std::string text = linkText(m_file, m_error);
        if (m_error != 0)
            break;
        m_throughLink = true;
        m_file = text.starts_with('/') ? text : splitPath(m_file).folder + '/' + text;
    }
    if (!m_throughLink || m_error != 0)
        return;
    m_file = withFolderWrittenOut(m_file);
    // Some links lead nowhere by their text and yet somewhere for the kernel:
    // /proc/self/fd/1 reads "pipe:[…]". What the kernel finds there wins.
    struct stat followed { };
    if (m_kind == FileKind::None && ::stat(name.c_str(), &followed) == 0)
        m_kind = fileKindOf(followed.st_mode);
}

}  // namespace tessivarne
