#include "window/presentation/WindowMessage.h"

#include "window/form/DisplayLabel.h"
#include "window/form/SpinButton.h"
#include "window/presentation/MessagePlacement.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace tessivarne {

namespace {

// What of `window` a box must leave in sight and within reach: what takes
// a click or a key (the menu bar, the inputs, the buttons and spin buttons),
// and the displays. In the screen's coordinates.
QList<QRect> controlsOf(const QWidget& window)
{
    QList<QRect> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QMenuBar*>(w) || qobject_cast<const QLineEdit*>(w)
            || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const SpinButton*>(w)
            || qobject_cast<const DisplayLabel*>(w);
        if (control && w->isVisible() && w->window() == &window)
            controls << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return controls;
}

// The frame around a window's client area, as far as it is known.
QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

}  // namespace

WindowMessage::WindowMessage(QWidget* window)
    : QMessageBox(QMessageBox::Warning, window->windowTitle(), QString(), QMessageBox::Ok, window)
{
    setObjectName("message");
    setWindowModality(Qt::NonModal);
    // Once it is dismissed, the keyboard is back in the window, in the field
    // to mend unless the user has moved on; not once the program is ending,
    // which hides the window.
    connect(this, &QMessageBox::finished, this, [this] {
        if (parentWidget()->isVisible())
            parentWidget()->activateWindow();
    });
}

void WindowMessage::tell(const QString& text)
{
    setText(text);
    if (isVisible())
        placeBesideWindow();  // sized anew for the text
    show();
    raise();
    activateWindow();
}

void WindowMessage::dismiss()
{
    if (isVisible())
        done(QMessageBox::Ok);
}

void WindowMessage::showEvent(QShowEvent* event)
{
    // QMessageBox takes the size of its text as it is shown; the box is
    // placed then, before the window system maps it.
    QMessageBox::showEvent(event);
    placeBesideWindow();
}

void WindowMessage::placeBesideWindow()
{
    const QWidget* window = parentWidget();
    if (!window->isVisible() || !window->screen())
        return;
    // Qt moves a window's frame where it is asked to, as far as it knows the
    // frame. Under a window manager the frame of a box not mapped yet is
    // not known: its client area goes there instead, and the frame around
    // it. The window manager frames the box as it frames the window, whose
    // frame is known: the box is placed with that frame.
    const QMargins own = frameMargins(*this);
    const QMargins frame = own.isNull() ? frameMargins(*window) : own;
    const QPoint at = messagePlace(window->frameGeometry(), controlsOf(*window), size().grownBy(frame),
                                   window->screen()->availableGeometry());
    move(at + QPoint(frame.left() - own.left(), frame.top() - own.top()));
}

}  // namespace tessivarne
