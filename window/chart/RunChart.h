#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"
#include "window/chart/RunHistory.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

namespace tessivarne {

class ChartWindow;

// The chart of the run as the window's controller sees it: the history,
// recorded from the store as the run goes, and the chart window, made when
// View > Chart of the run first opens it.
//
// Recording costs a short text read per tick. The chart follows a run only
// while its window is shown, inside the run's pauses, at most 60 times a
// second; outside a run, whenever a control state is shown.
class RunChart : public QObject {
    Q_OBJECT

public:
    // The store is the window's; the chart window becomes a window of its
    // own beside `owner`.
    RunChart(const FieldStore& store, QWidget* owner);
    ~RunChart() override;

    // At the start of every event pass: the tick before has completed.
    void eventPass() { m_history.eventPass(m_store); }
    // A control state has been shown.
    void stateShown(ControlState state);
    // At the start of each pause of a run, once the displays have caught up
    // (displaysPainted: they were painted in this pause). The chart follows
    // the run if it is shown and a frame of the screen has passed since it
    // last did, and paints at once. A pause of 1 ms has room for the
    // displays or the chart, not both: the chart then takes a pause in which
    // the displays were not painted.
    void pauseBegun(int milliseconds, bool displaysPainted);

    const RunHistory& history() const { return m_history; }
    // Null until the chart is first opened.
    ChartWindow* window() const;

public slots:
    // Shows the chart window, making it the first time.
    void open();

private:
    bool shown() const;

    const FieldStore& m_store;
    QWidget* m_owner;
    RunHistory m_history;
    QPointer<ChartWindow> m_window;
    QElapsedTimer m_sinceFollowed;
};

}  // namespace tessivarne
