#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace tessivarne {

// A pair of arrow buttons stacked on top of each other, with no value of
// its own: it only reports steps. What the steps move is told to it
// (setSetting()), so that assistive tools present it as a spin box with a
// value: the number, its bounds, and the number in words.
//
// Pressing an arrow emits one step at once; holding it down repeats the
// step, first after a short delay and then quickly, until the button is
// released or the pointer leaves that arrow. The repeats a hold gives are
// counted from the times of the press and the release (or the pointer's
// leaving), as the events tell them, so a click steps as often as it was
// held, however late the window takes it. When focused, the Up and Down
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

    // While a run or the credits go on, the window takes the user's input
    // only at their event passes: between two of them a release may be
    // waiting in the queue, and a timer cannot tell. A held arrow then
    // repeats only at the passes (catchUp()) and when its release comes,
    // never from its own timer.
    void setInputTakenInPasses(bool inPasses);
    // At an event pass, once the queued input has been taken: an arrow
    // still held steps the repeats its hold has given so far.
    void catchUp();

    // The setting the steps move, for assistive tools: a number from
    // `minimum` to `maximum` that one step changes by `smallestStep` at
    // least, and the same number in words ("100", "7 decimal places").
    // Tools are told of each change of the number.
    void setRange(double minimum, double maximum, double smallestStep);
    void setSetting(double value, const QString& text);
    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double smallestStep() const { return m_smallestStep; }
    QString valueText() const { return m_valueText; }

    // The wait before a held arrow first repeats, and between its repeats.
    static constexpr int firstRepeatDelay = 400;  // ms
    static constexpr int repeatInterval = 60;     // ms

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
    // Where an arrow takes the mouse: its half of the button. The second
    // form gives its half of any area.
    QRect arrowRect(Arrow arrow) const;
    static QRect arrowRect(Arrow arrow, const QRect& area);
    void step(Arrow arrow);
    void startHold(quint64 eventTime);
    void repeatUpTo(qint64 heldMilliseconds);
    void scheduleRepeat();
    void stopRepeating();
    // Draws an arrow in its half of `area`.
    void paintArrow(QPainter& painter, Arrow arrow, const QRect& area) const;

    // The arrow the mouse button went down on, while it is held.
    Arrow m_held = Arrow::None;
    // Whether the pointer is still over the held arrow.
    bool m_overHeld = false;
    // The hold over the arrow: the event time of the press (or of the
    // pointer's coming back onto the arrow), the time since that event was
    // taken (never more than the hold has lasted), and its repeats so far.
    quint64 m_holdStart = 0;
    QElapsedTimer m_sinceHoldTaken;
    int m_repeats = 0;
    bool m_inputTakenInPasses = false;
    QTimer m_repeatTimer;

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_smallestStep = 0;
    QString m_valueText;
};

}  // namespace tessivarne
