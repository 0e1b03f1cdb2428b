#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace tessivarne {

// The icons and type names of the save dialog's list and completions, told
// by the file's name alone.
//
// Workaround for Qt 6.4 (and every later version so far, so there is no
// version check): QAbstractFileIconProvider::icon() and type() ask the
// MIME database for a regular file's type with
// QMimeDatabase::mimeTypeForFile(info) in its default mode, which opens
// the file and reads its start when the name does not settle the type. A
// file whose reading never ends (/proc/kmsg) then holds the thread that
// asks, and the program with it, for good. This provider asks by the name
// alone (MatchExtension) and leaves everything that is not a regular file
// (folders, devices, FIFOs, dangling links), which Qt tells without
// reading, to Qt's provider. Custom folder icons, which Qt would look for
// in each folder, are not used either.
class FileNameIconProvider : public QFileIconProvider {
public:
    FileNameIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase m_types;  // QMimeDatabase may be asked from any thread
};

}  // namespace tessivarne
