#pragma once

#include "platform/SaveTarget.h"

#include <QCoreApplication>
#include <QString>

namespace tessivarne {

// The sentences that the save dialog and the chart window's saving say
// about where a name leads: why it is refused, and what the user is asked
// before a file is replaced. Names are shown by their file name, files
// that a link leads to by their whole path.
class SaveTargetText {
    Q_DECLARE_TR_FUNCTIONS(SaveTargetText)

public:
    // Why saving to `name` is refused: `kind` stands at `target`'s file
    // (Folder, Device, Fifo, Socket; Link when the name changed while it was
    // saved).
    static QString refusal(const QString& name, const SaveTarget& target, FileKind kind);
    static QString refusal(const QString& name, const SaveTarget& target)
    {
        return refusal(name, target, target.kind());
    }

    // What to ask before saving to `name`: whether to replace the file
    // there, or the file its link leads to, or to make the file a link
    // leads to; empty when there is nothing to ask (a new name, or one that
    // cannot be followed).
    static QString question(const QString& name, const SaveTarget& target);

    // The system's words for an error number (strerror).
    static QString systemError(int error);

    // A path as the user's system writes it.
    static QString inWords(const QString& path);
};

}  // namespace tessivarne
