#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

namespace tessivarne {

class ChartWindow;

// Where the chart's window goes, and what of it is kept from one start of
// the program to the next (QSettings): its place, its size and its page.
//
// The first time, it opens beside the main window where the screen has
// room (right of it, left of it, else below it; shrunk to that room down to
// `smallest`); where there is none, clear of the main window's buttons;
// always on the screen (placeBeside). Later it opens where it was left,
// brought back onto the screen if that has become smaller.
//
// Under a window manager the frame of a window is known only once it is
// mapped: the window is placed with the main window's frame as its own,
// and placed again with its own once it is shown, if that differs.
class ChartPlace : public QObject {
    Q_OBJECT

public:
    // The least the chart is still read at: the four plots two by two.
    static constexpr QSize smallest{440, 380};

    // Places `window`, not shown yet, beside `owner` (null: where it was
    // left, or where the window system puts it), and keeps its place each
    // time it is hidden: closed, or the program ending.
    ChartPlace(ChartWindow& window, const QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // With the window's frame taken to be `frame`.
    void place(const QMargins& frame);
    void keep() const;

    ChartWindow& m_window;
    const QWidget* m_owner;
    bool m_restored = false;  // opened where it was left
    bool m_settled = false;   // placed with its own frame
    QMargins m_frameUsed;     // the frame it was placed with
    QSize m_wanted;           // its size before it was placed
};

}  // namespace tessivarne
