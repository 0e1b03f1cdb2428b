#include "window/accessibility/ReadOnlyEditGate.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

namespace tessivarne {

namespace {

// Where Qt's AT-SPI bridge serves every accessible object: the object of id
// N at /org/a11y/atspi/accessible/N, on the connection it names "a11y".
const QString subtree = QStringLiteral("/org/a11y/atspi/accessible");
const QString connectionName = QStringLiteral("a11y");

// Whether the message is one of the EditableText calls that change the
// text (CopyText only reads it).
bool changesText(const QDBusMessage& message)
{
    if (message.interface() != QLatin1String("org.a11y.atspi.EditableText"))
        return false;
    const QString member = message.member();
    return member == QLatin1String("SetTextContents") || member == QLatin1String("InsertText")
        || member == QLatin1String("DeleteText") || member == QLatin1String("CutText")
        || member == QLatin1String("PasteText");
}

// The accessible object a message is for, or none.
QAccessibleInterface* addressee(const QDBusMessage& message)
{
    const QString path = message.path();
    if (!path.startsWith(subtree + QLatin1Char('/')))
        return nullptr;
    bool ok = false;
    const QAccessible::Id id = path.mid(subtree.size() + 1).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

// Puts the gate in place when accessibility comes on. Qt's bridge turns
// accessibility on just before it puts its object on the bus, so the gate
// waits for the next turn of the event loop.
class WhenActive : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, qApp, [] { ReadOnlyEditGate::install(); });
    }
};

}  // namespace

void ReadOnlyEditGate::install()
{
    // Never deleted: QAccessible keeps a pointer to it for the program's
    // life.
    static WhenActive* const observer = [] {
        auto* watching = new WhenActive;
        QAccessible::installActivationObserver(watching);
        return watching;
    }();
    (void)observer;
    if (QAccessible::isActive())
        takeThePlace();
}

void ReadOnlyEditGate::takeThePlace()
{
    QDBusConnection bus(connectionName);
    if (!bus.isConnected())
        return;
    QObject* there = bus.objectRegisteredAt(subtree);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(there);
    if (!bridge || qobject_cast<ReadOnlyEditGate*>(there))
        return;
    auto* gate = new ReadOnlyEditGate(bridge);
    bus.unregisterObject(subtree);
    if (!bus.registerVirtualObject(subtree, gate, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(subtree, bridge, QDBusConnection::SubPath);
        delete gate;
    }
}

ReadOnlyEditGate::ReadOnlyEditGate(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), m_bridge(bridge)
{ }

bool ReadOnlyEditGate::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (changesText(message)) {
        QAccessibleInterface* iface = addressee(message);
        if (iface && iface->isValid() && !iface->state().editable) {
            connection.send(message.createReply(false));
            return true;
        }
    }
    return m_bridge && m_bridge->handleMessage(message, connection);
}

QString ReadOnlyEditGate::introspect(const QString& path) const
{
    return m_bridge ? m_bridge->introspect(path) : QString();
}

}  // namespace tessivarne
