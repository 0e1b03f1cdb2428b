#pragma once

#include <QTimer>
#include <QWidget>

namespace tessivarne {

// A pair of arrow buttons stacked on top of each other, with no value of
// its own: it only reports steps.
//
// Pressing an arrow emits one step at once; holding it down repeats the
// step, first after a short delay and then quickly, until the button is
// released or the pointer leaves that arrow. When focused, the Up and Down
// keys step too.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Steps as one press on an arrow does; nothing happens while disabled.
    // Used by the keyboard and by assistive tools.
    void stepUp();
    void stepDown();

signals:
    void spinUp();
    void spinDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void repeatStep();

private:
    enum class Arrow { None, Up, Down };

    Arrow arrowAt(const QPoint& pos) const;
    QRect arrowRect(Arrow arrow) const;
    void step(Arrow arrow);
    void stopRepeating();
    void paintArrow(QPainter& painter, Arrow arrow) const;

    // The arrow the mouse button went down on, while it is held.
    Arrow m_held = Arrow::None;
    // Whether the pointer is still over the held arrow.
    bool m_overHeld = false;
    QTimer m_repeatTimer;
};

}  // namespace tessivarne
