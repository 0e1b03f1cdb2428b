#pragma once

#include <QByteArray>
#include <QString>

namespace tessivarne {

// Saves `bytes` as the whole of the file `name`, the one way the chart
// window writes its picture and its table: to a regular file or a new one,
// the file a link leads to when the name is one (the link is kept), whole
// or not at all (see writeWholeFile). Returns why it could not, in a
// sentence: a refusal that says what stands there (a folder, a device, a
// FIFO, a socket, or a link to one), or `failure` with the file's name for
// %1 and the system's words for its error for %2; empty when it is saved.
QString saveWholeFile(const QString& name, const QByteArray& bytes, const QString& failure);

}  // namespace tessivarne
