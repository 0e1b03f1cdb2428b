#include "window/program/PlatformWatch.h"

#include "window/program/CommandLine.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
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

// The platform plugins Qt 6 makes for Linux. One of them may be missing
// where its package is not installed (qt6-wayland for "wayland").
const char* const qtPlatformPlugins[] = {
    "eglfs",
    "linuxfb",
    "minimal",
    "minimalegl",
    "offscreen",
    "vkkhrdisplay",
    "vnc",
    "wayland",
    "wayland-egl",
    "wayland-brcm",
    "wayland-xcomposite-egl",
    "wayland-xcomposite-glx",
    "xcb",
};

bool isQtPlatformPlugin(const QString& name)
{
    return std::any_of(std::begin(qtPlatformPlugins), std::end(qtPlatformPlugins),
                       [&name](const char* plugin) {
                           return name.compare(QLatin1String(plugin), Qt::CaseInsensitive) == 0;
                       });
}

// Why no platform plugin could be made, from the messages Qt gave while it
// looked for one: the names asked for that Qt has not got, those of them
// that are Qt's own (not installed) and the others (unknown). Both empty
// when a plugin was found and failed, for want of a display.
struct MissingPlugins {
    QStringList notInstalled, unknown;
};

MissingPlugins missingPlugins()
{
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    const QMutexLocker lock(&heldLock);
    MissingPlugins missing;
    for (const HeldMessage& m : held) {
        if (m.text.contains(QLatin1String("even though it was found")))
            return {};
        const QRegularExpressionMatch match = notFound.match(m.text);
        if (match.hasMatch())
            (isQtPlatformPlugin(match.captured(1)) ? missing.notInstalled : missing.unknown)
                << match.captured(1);
    }
    return missing;
}

// The plugins Qt has, as its fatal message lists them, with ", " between.
QString availablePlugins(const QString& fatalText)
{
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\n?$"));
    return available.match(fatalText).captured(1);
}

QString quoted(const QStringList& names)
{
    return QLatin1Char('"') + names.join(QLatin1String("\", \"")) + QLatin1Char('"');
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's message when no platform plugin could be made: there is no
    // window to open, for want of a display or of the plugin asked for.
    // Nothing else of the program has started; end it here, before Qt's
    // abort, without the lines that led up to it.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const MissingPlugins missing = missingPlugins();
        const QString has = availablePlugins(text);
        const QString qtHas = has.isEmpty() ? QString() : QStringLiteral(" (Qt has %1)").arg(has);
        QString why;
        if (!missing.unknown.isEmpty())
            why = QStringLiteral("unknown platform plugin %1%2").arg(quoted(missing.unknown), qtHas);
        else if (!missing.notInstalled.isEmpty())
            why = QStringLiteral("no usable display (%1): Qt's platform plugin %2 is not installed%3")
                      .arg(whereLooked(), quoted(missing.notInstalled), qtHas);
        else
            why = QStringLiteral("no usable display (%1)").arg(whereLooked());
        std::fprintf(stderr,
                     "tessivarne: cannot open the window: %s; "
                     "tessivarne-run runs the simulation without a window\n",
                     qPrintable(why));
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
