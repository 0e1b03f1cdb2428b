#include "window/PlatformWatch.h"

#include "window/CommandLine.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tessivarne {

namespace {

// A message Qt gave while the watch held them back, with copies of its
// context's texts (the context itself does not outlive the call).
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QMutex heldLock;  // the toolkit may report from its own threads
QList<HeldMessage> held;
QtMessageHandler previous = nullptr;

// Where the toolkit looked for a display, for the one line.
QString whereLooked()
{
    QStringList set;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (qEnvironmentVariableIsSet(name))
            set << QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
    }
    return set.isEmpty() ? QStringLiteral("DISPLAY is not set") : set.join(QLatin1String(", "));
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's message when no platform plugin could be made: there is no
    // window to open. Nothing else of the program has started; end it here,
    // before Qt's abort, without the lines that led up to it.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr,
                     "tessivarne: cannot open the window: no usable display (%s); "
                     "tessivarne-run runs the simulation without a window\n",
                     qPrintable(whereLooked()));
        std::_Exit(exitNoWindow);
    }
    if (type == QtFatalMsg) {
        previous(type, context, text);  // Qt aborts after this
        return;
    }
    const QMutexLocker lock(&heldLock);
    held.append({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

PlatformWatch::PlatformWatch()
{
    previous = qInstallMessageHandler(holdOrEnd);
}

PlatformWatch::~PlatformWatch()
{
    qInstallMessageHandler(previous);
    QList<HeldMessage> messages;
    {
        const QMutexLocker lock(&heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        previous(m.type, context, m.text);
    }
}

}  // namespace tessivarne
