#include "window/chart/RunChart.h"

#include "platform/ScreenFrame.h"
#include "window/chart/ChartPlace.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/RunTableView.h"

#include <QWidget>

namespace tessivarne {

namespace {

// The displays' refresh takes most of a 1 ms step, and the chart's the
// rest and more; from 10 ms on a step has room for both.
constexpr int sharedStepMilliseconds = 1;
// A table in sight takes a few milliseconds to paint: a shorter step
// paints it a few rows at a time.
constexpr int wholeTableStepMilliseconds = 10;

}  // namespace

RunChart::RunChart(const FieldStore& store, QWidget* owner) : m_store(store), m_owner(owner) { }

RunChart::~RunChart()
{
    // The window draws from the history: it goes first.
    delete m_window.data();
}

ChartWindow* RunChart::window() const
{
    return m_window.data();
}

void RunChart::open()
{
    if (!m_window) {
        m_window = new ChartWindow(m_history, [this] { return readPoint(m_store); });
        if (m_owner)
            m_window->setWindowIcon(m_owner->windowIcon());
        new ChartPlace(*m_window, m_owner);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool RunChart::shown() const
{
    return m_window && m_window->isVisible() && !m_window->isMinimized();
}

void RunChart::stateShown(ControlState state)
{
    m_history.stateShown(state, m_store);
    // Outside a run nothing else follows it: show where the run stopped, or
    // that Initialize cleared it.
    if (shown())
        m_window->follow();
}

void RunChart::followRun(int stepMilliseconds, bool displaysPainted)
{
    if (!shown() || (displaysPainted && stepMilliseconds <= sharedStepMilliseconds))
        return;
    if (m_window->showsPage(ChartWindow::tablePage)) {
        RunTableView* table = m_window->table();
        if (table->piecesPending()) {
            table->paintNextPiece();
        } else {
            if (m_sinceTableFollowed.isValid()
                && m_sinceTableFollowed.nsecsElapsed() < 1'000'000'000 / tablesPerSecond)
                return;
            m_sinceTableFollowed.start();
            m_window->followTable(stepMilliseconds < wholeTableStepMilliseconds);
        }
    } else {
        if (m_sinceFollowed.isValid() && m_sinceFollowed.nsecsElapsed() < frameNanoseconds)
            return;
        m_sinceFollowed.start();
        m_window->followChart(false);
    }
    m_window->paintNow();
}

}  // namespace tessivarne
