#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"
#include "window/chart/model/RunHistory.h"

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
// Recording costs a short text read per tick. The page shown follows a run
// only while the window is shown, as the window shows the run's steps: the
// chart at most 60 times a second, the table at most tablesPerSecond times;
// outside a run, whenever a control state is shown.
class RunChart : public QObject {
    Q_OBJECT

public:
    // A few times a second: enough to see the run go on, and a screen
    // reader is not kept busy with rows.
    static constexpr int tablesPerSecond = 4;

    // The store is the window's; the chart window becomes a window of its
    // own beside `owner`, with no parent, so that its dialogs leave the
    // owner free.
    RunChart(const FieldStore& store, QWidget* owner);
    ~RunChart() override;

    // A tick of the run has completed.
    void tickCompleted() { m_history.tickCompleted(m_store); }
    // The run ends in the tick after the one the store shows.
    void runEnding() { m_history.runEnding(m_store); }
    // A control state has been shown.
    void stateShown(ControlState state);
    // Once the window has shown a step of a run (or of the credits) in its
    // displays (displaysPainted: they were painted for it), whose steps are
    // stepMilliseconds long. The chart follows the run if it is shown and a
    // frame of the screen has passed since it last did, and paints at once;
    // so does the table, a quarter of a second apart, and in steps of less
    // than 10 ms it paints what changed in sight a few rows a step (see
    // RunTableView). A step of 1 ms has room for the displays or the chart,
    // not both: the chart (or the table) then takes a step in which the
    // displays were not painted.
    void followRun(int stepMilliseconds, bool displaysPainted);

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
    QElapsedTimer m_sinceTableFollowed;
};

}  // namespace tessivarne
