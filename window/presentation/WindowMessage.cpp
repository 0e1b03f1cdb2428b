#include "window/presentation/WindowMessage.h"

#include "window/placing/BesidePlacement.h"
#include "window/placing/WindowParts.h"

#include <QScreen>

namespace tessivarne {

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
