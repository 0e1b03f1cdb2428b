#pragma once

// A file system of its own for a test: a small tmpfs mounted on a scratch
// folder, to be filled up or made read-only. Mounting needs root (or
// CAP_SYS_ADMIN); a test that cannot mount one skips, and says why in one
// line.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace tessivarne {

class ScratchMount {
public:
    // A tmpfs of `bytes` (rounded up to pages) on a new scratch folder; the
    // scratch folder alone, on the file system of the others, when not
    // `mounting` (for a test whose other cases need no file system of their
    // own, and which then runs without root too).
    explicit ScratchMount(long bytes, bool mounting = true)
    {
        const QByteArray options = "size=" + QByteArray::number(qlonglong(bytes)) + ",mode=0777";
        if (!m_folder.isValid()) {
            m_problem = "no scratch folder";
        } else if (!mounting) {
            m_ready = true;
        } else if (::mount("tmpfs", path().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
                   != 0) {
            m_problem = std::strerror(errno);
        } else {
            m_mounted = m_ready = true;
        }
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(path().constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // The folder is there, mounted when asked.
    bool ready() const { return m_ready; }
    // Why it is not ready, for the test's skip.
    QByteArray skipReason() const { return "cannot mount a tmpfs here (" + m_problem + ")"; }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString folder() const { return m_folder.path(); }

    // Writes to a filler file until the file system is full; true when it
    // is.
    bool fill() const
    {
        QFile filler(filePath(".filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        return filler.error() == QFileDevice::ResourceError || filler.error() == QFileDevice::WriteError;
    }

    // Mounts it again read-only.
    bool makeReadOnly()
    {
        return ::mount("tmpfs", path().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr)
            == 0;
    }

private:
    QByteArray path() const { return QFile::encodeName(m_folder.path()); }

    QTemporaryDir m_folder;
    bool m_mounted = false;
    bool m_ready = false;
    QByteArray m_problem;
};

}  // namespace tessivarne
