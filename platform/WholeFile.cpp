#include "platform/WholeFile.h"

#include "platform/FilePaths.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivarne {

namespace {

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) { }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    // Closes it now, and tells how that went: a file system may tell a
    // failed write only here (NFS).
    int close()
    {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return ::close(descriptor) == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

// Makes a new file of a name no other file has, in the folder `folder`, and
// opens it for writing; its name goes to `name`. The name is hidden and
// short, so that it fits wherever the target's name does.
int createTemporary(int folder, mode_t mode, std::string& name)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 pick(seed());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".tessivarne-";
        for (int i = 0; i < 8; ++i)
            name += letters[letter(pick)];
        const int descriptor =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

// Gives the new file the permissions and the owner of the one it replaces
// (`old`, null for a new name), syncs it to the disk, where a full disk or a
// failing device may show only now, and closes it.
int finish(Descriptor& file, const struct stat* old)
{
    if (old) {
        if (::fchmod(file.get(), old->st_mode & 0777) != 0)
            return errno;
        if (::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
            // Only root may give a file away: anyone else's replacement
            // stays their own, as a file they make does.
        }
    }
    // EINVAL: a file system that has no disk to sync to.
    if (::fsync(file.get()) != 0 && errno != EINVAL)
        return errno;
    return file.close();
}

// Renames `from` to `to` in `folder` after a last look at what stands at
// `to`, for a file system that cannot swap two names, or refuse a name
// taken, in one step. Removes `from` when it fails.
FileWrite renameAfterLooking(int folder, const char* from, const char* to, bool replacing)
{
    FileWrite result;
    struct stat standing { };
    if (::fstatat(folder, to, &standing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(standing.st_mode))
            result.refused = fileKindOf(standing.st_mode);
        else if (!replacing)
            result.error = EEXIST;
    } else if (errno != ENOENT) {
        result.error = errno;
    }
    if (result.written() && ::renameat(folder, from, folder, to) != 0)
        result.error = errno;
    if (!result.written())
        ::unlinkat(folder, from, 0);
    return result;
}

// Moves the written file `temporary` to `name`, both in `folder`: over the
// regular file there (`replacing`), or to a name where nothing stands; or
// removes it.
FileWrite moveIntoPlace(int folder, const std::string& temporary, const std::string& name, bool replacing)
{
    const char* from = temporary.c_str();
    const char* to = name.c_str();
    if (::renameat2(folder, from, folder, to, replacing ? RENAME_EXCHANGE : RENAME_NOREPLACE) != 0) {
        // EINVAL: the file system cannot do it in one step.
        if (errno == EINVAL || errno == ENOSYS)
            return renameAfterLooking(folder, from, to, replacing);
        const FileWrite failed{errno};
        ::unlinkat(folder, from, 0);
        return failed;
    }
    if (!replacing)
        return {};
    // Swapped: `temporary` holds what stood at the name. A regular file
    // goes; anything else came meanwhile, and is swapped back (should that
    // fail, nothing is removed).
    FileWrite result;
    struct stat displaced { };
    if (::fstatat(folder, from, &displaced, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(displaced.st_mode)) {
        if (::renameat2(folder, from, folder, to, RENAME_EXCHANGE) != 0)
            return {errno};
        result.refused = fileKindOf(displaced.st_mode);
    }
    ::unlinkat(folder, from, 0);
    return result;
}

// Looks at what stands at `name` in `folder`: a regular file that the user
// may write (`replacing`, with its status in `old`) or nothing let the write
// go on; anything else stops it.
FileWrite lookAt(int folder, const std::string& name, struct stat& old, bool& replacing)
{
    replacing = ::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing)
        return {errno == ENOENT ? 0 : errno};
    if (!S_ISREG(old.st_mode))
        return {0, fileKindOf(old.st_mode)};
    return {::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno};
}

}  // namespace

FileWrite writeWholeFile(const std::string& file, std::string_view bytes)
{
    const PathParts parts = splitPath(file);
    const Descriptor folder(::open(parts.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return {errno};
    struct stat old { };
    bool replacing = false;
    if (const FileWrite standing = lookAt(folder.get(), parts.name, old, replacing); !standing.written())
        return standing;

    std::string temporary;
    Descriptor written(createTemporary(folder.get(), replacing ? 0600 : 0666, temporary));
    if (written.get() < 0)
        return {errno};
    int error = writeAll(written.get(), bytes);
    if (error == 0)
        error = finish(written, replacing ? &old : nullptr);
    if (error == 0)
        return moveIntoPlace(folder.get(), temporary, parts.name, replacing);
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return {error};
}

}  // namespace tessivarne
