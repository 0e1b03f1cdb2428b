#include "window/presentation/WindowMessage.h"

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
    show();
    raise();
    activateWindow();
}

void WindowMessage::dismiss()
{
    if (isVisible())
        done(QMessageBox::Ok);
}

}  // namespace tessivarne
