#include "window/program/SilentBuses.h"

#include "platform/BusProbe.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cstdio>

namespace tessivarne {

namespace {

constexpr std::chrono::seconds answerWithin{2};

// An address of no transport: libdbus refuses it at once, without a word.
constexpr char noBus[] = "disabled:";

// Where Qt reads the accessibility bus's address from the X root window:
// its xcb platform, the one it takes with a display.
bool readsRootWindow()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return qEnvironmentVariableIsSet("DISPLAY") && (platform.isEmpty() || platform.startsWith("xcb"));
}

}  // namespace

void leaveSilentBusesAlone()
{
    const BusFindings found = BusProbe(answerWithin, readsRootWindow()).findings();
    const bool sessionSilent = found.session == BusReply::Silent;
    const bool accessibilitySilent = found.accessibility == BusReply::Silent;
    if (!sessionSilent && !accessibilitySilent)
        return;

    QStringList silent, lost;
    if (accessibilitySilent) {
        // Qt 6.4's AT-SPI bridge has no switch (it reads neither
        // QT_ACCESSIBILITY nor NO_AT_BRIDGE): it takes AT_SPI_BUS_ADDRESS
        // over everything else, asks the session bus nothing then, and stays
        // off, silently, when the connection to it fails. NO_AT_BRIDGE keeps
        // GTK's bridge off, where a GTK platform theme brings one.
        qputenv("AT_SPI_BUS_ADDRESS", noBus);
        qputenv("NO_AT_BRIDGE", "1");
        silent << QStringLiteral("the accessibility bus");
    }
    if (sessionSilent) {
        // libdbus finds no session bus there: the platform theme's menu bar
        // stays in the window. Screen readers are lost with it: Qt 6.4's
        // bridge turns on only once org.a11y.Bus on the session bus has
        // answered it; given an address alone (AT_SPI_BUS_ADDRESS), it
        // connects but never registers the window (its signal to turn on
        // goes out before it listens for it).
        qputenv("DBUS_SESSION_BUS_ADDRESS", noBus);
        silent.prepend(QStringLiteral("the session bus"));
        lost << QStringLiteral("a desktop-wide menu bar will not show its menus");
    }
    lost.prepend(QStringLiteral("screen readers will not see this window"));
    std::fprintf(stderr, "tessivarne: %s did not answer within %d s, so the window opens without %s: %s\n",
                 qPrintable(silent.join(QLatin1String(" and "))), int(answerWithin.count()),
                 silent.size() > 1 ? "them" : "it", qPrintable(lost.join(QLatin1String(", and "))));
}

}  // namespace tessivarne
