#include "window/placing/WindowParts.h"

#include "window/form/DisplayLabel.h"
#include "window/form/SpinButton.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

namespace tessivarne {

namespace {

template <typename Test>
QList<QRect> partsOf(const QWidget& window, Test isPart)
{
    QList<QRect> parts;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (isPart(w) && w->isVisible() && w->window() == &window)
            parts << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return parts;
}

}  // namespace

QList<QRect> controlsOf(const QWidget& window)
{
    return partsOf(window, [](const QWidget* w) {
        return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QLineEdit*>(w)
            || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const SpinButton*>(w)
            || qobject_cast<const DisplayLabel*>(w);
    });
}

QList<QRect> buttonsOf(const QWidget& window)
{
    return partsOf(window, [](const QWidget* w) { return qobject_cast<const QPushButton*>(w) != nullptr; });
}

QMargins frameMargins(const QWidget& window)
{
    // The window manager's own word for the frame (_NET_FRAME_EXTENTS on
    // X11), once it has framed the window. The frame's place comes later:
    // just after the window is mapped, Qt 6.4's frameGeometry() still puts
    // the frame's corner at the client area's.
    if (const QWindow* native = window.windowHandle())
        return native->frameMargins();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

}  // namespace tessivarne
