#pragma once

#include <QMessageBox>

namespace tessivarne {

// The window's one message box, of a refused input or of a run that ended
// short of the speed limit. It is not modal: a modal box would block the
// window, and with it its close box and File > Exit, which must end the
// program at once. It opens beside the window (messagePlace()): where the
// screen has room, it hides nothing of the window and takes no click meant
// for it. Once dismissed, it gives the keyboard back to the window.
class WindowMessage : public QMessageBox {
    Q_OBJECT

public:
    // A box of `window`, which owns it.
    explicit WindowMessage(QWidget* window);

    // Shows `text`, in the box already open if there is one.
    void tell(const QString& text);
    // Closes the box, as its OK button does, if it is open.
    void dismiss();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeBesideWindow();
};

}  // namespace tessivarne
