#pragma once

#include "window/form/FocusFrame.h"

#include <QPointer>
#include <QWidget>

namespace tessivarne {

// A ring around the control of a window that has the keyboard focus, drawn
// over the window: a band of the focus frame's width (window/form/FocusFrame.h),
// a pixel apart from the control, in its colour for a dark ground, which
// stands out from the window's black and from its dark controls. The same for every control, whatever its
// style draws of its own focus; for a tab bar, around its current tab.
//
// It is a child of the window that lays itself over the others, and only
// the ring itself is part of it: it takes no clicks, and a control beneath
// it repaints as if it were not there.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = focusFrameWidth;  // logical pixels
    static constexpr int gap = 1;

    explicit FocusRing(QWidget* window);

    // The control the ring is around; null when it shows none.
    QWidget* target() const { return m_target.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void focusMoved(QWidget* now);
    void follow(QWidget* target);
    void place();
    void watchChain(bool watch);

    QPointer<QWidget> m_target;
};

}  // namespace tessivarne
