#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

namespace tessivarne {

// Tells a tool the truth when it changes a text that takes no change (a
// locked input) over the desktop's accessibility bus: the call answers
// false.
//
// Qt 6.4's AT-SPI bridge (AtSpiAdaptor::editableTextInterface) answers
// every EditableText call (SetTextContents, InsertText, DeleteText,
// CutText, PasteText) with true: the accessible interface's calls return
// nothing (QAccessibleEditableTextInterface::replaceText is void), and the
// bridge asks nothing else. A locked input refuses the text, and speech
// input is told that it took it. Not mended as of Qt 6.x: the bridge's
// later sources answer the same (no bug report found), so there is no
// version check.
//
// Neither taking the EditableText interface away from a locked input nor
// its read-only state helps: the bridge never looks at the state, and
// libatspi keeps the first list of interfaces it is given for as long as
// it knows the object, so an input first seen locked would take no text
// from speech input once unlocked (measured with at-spi2-core 2.46).
//
// So the gate stands at the bridge's door: it takes the place of the
// bridge's object on the bus (the subtree /org/a11y/atspi/accessible of
// the connection Qt names "a11y"), answers false to an edit of an object
// whose state is not editable, and hands every other call to the bridge as
// it came. Where that connection or object is not found (another Qt), it
// does nothing and the bridge answers as before; tests/atspi/check_input.py
// then fails. Taking the place leaves the subtree unserved between two
// calls, once, right after the bridge starts: a call that comes in that
// moment is answered with an error, as for an object that is gone.
class ReadOnlyEditGate : public QDBusVirtualObject {
    Q_OBJECT

public:
    // Puts the gate in place once Qt's bridge is on the bus, now or as soon
    // as it is. Safe to call more than once.
    static void install();

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

private:
    explicit ReadOnlyEditGate(QDBusVirtualObject* bridge);

    // Takes the bridge's place, if it is on the bus and not behind the gate
    // yet.
    static void takeThePlace();

    QPointer<QDBusVirtualObject> m_bridge;
};

}  // namespace tessivarne
