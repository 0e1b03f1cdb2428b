#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"
#include "window/chart/RunHistory.h"

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>

class QWidget;

namespace tessivarne {

class ChartWindow;

// The chart of the run as the window's controller sees it: the history,
// recorded from the store as the run goes, and the chart window, made when
// View > Chart of the run first opens it.
//
// Recording costs a short text read per tick. Drawing happens only while the
// chart window is shown, at most once per refresh of the displays, and only
// when the run has moved on.
class RunChart : public QObject {
    Q_OBJECT

public:
    // The store is the window's; the chart window becomes a window of its
    // own that `owner` keeps.
    RunChart(const FieldStore& store, QWidget* owner);

    // At the start of every event pass: the tick before has completed.
    void eventPass() { m_history.eventPass(m_store); }
    // A control state has been shown.
    void stateShown(ControlState state);
    // The displays have been refreshed during a run (at most at the screen's
    // pace): the chart follows if it is shown, and paints at once.
    void frame();

    const RunHistory& history() const { return m_history; }
    // Null until the chart is first opened.
    ChartWindow* window() const { return m_window; }

public slots:
    // Shows the chart window, making it the first time.
    void open();

private:
    bool drawable() const;
    void draw();

    const FieldStore& m_store;
    QWidget* m_owner;
    RunHistory m_history;
    ChartWindow* m_window = nullptr;
    std::uint64_t m_drawn = 0;  // the history's revision last drawn
    bool m_drawnOnce = false;
};

}  // namespace tessivarne
