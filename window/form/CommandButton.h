#pragma once

#include <QPushButton>

namespace tessivarne {

// A push button that Return and Enter click, as Space does, whether or not
// it sits in a dialog. Holding the key down clicks once: the click may move
// the focus to another button, which must not take the repeats.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tessivarne
