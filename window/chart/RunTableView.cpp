#include "window/chart/RunTableView.h"

#include "window/chart/RunTableDelegate.h"
#include "window/chart/RunTableModel.h"
#include "window/keys/Keys.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace tessivarne {

namespace {

// The widest texts a column shows, near enough: a value of 15 significant
// digits with its sign, separator and exponent, and the velocity, which has
// the accumulator's 28 or 29 digits.
const QString widestValue = QStringLiteral("-0.00000000000000000");
const QString widestVelocity = QStringLiteral("-000000.00000000000000000000000");
constexpr int cellPadding = 16;
constexpr int headerPadding = 24;

// Plain bars in the window's dark colours. A run adds rows a few times a
// second, and each time the vertical bar is repainted, inside the pause of
// a tick that has 1 ms at k = 1000. A workaround for Qt 6.4 (seen in
// 6.4.2): the style's own bars (Fusion's) are long gradients, and Qt's
// raster painter spreads each fill of 96 lines or more over its pool of
// threads, waking them and waiting for them all. bench_scrollbar measures
// the style's bar at 0.2 ms (1.3 ms on a screen scaled by 2), and this one
// at 0.01 ms, without a thread; on a busy machine the wait for the pool's
// threads to get a CPU adds milliseconds. No later Qt is known to fill
// small gradients without the pool (see docs/qt-workarounds.md).
constexpr const char* scrollBarStyle =
    "QScrollBar { background: #101010; border: none; }"
    "QScrollBar:vertical { width: 14px; }"
    "QScrollBar:horizontal { height: 14px; }"
    "QScrollBar::handle { background: #5A5A5A; }"
    "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #8A8A8A; }"
    "QScrollBar::handle:vertical { min-height: 24px; }"
    "QScrollBar::handle:horizontal { min-width: 24px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

}  // namespace

RunTableView::RunTableView(RunTableModel* model, QWidget* parent) : QTableView(parent), m_model(model)
{
    setObjectName(QStringLiteral("RunTable"));
    setModel(model);
    setItemDelegate(new RunTableDelegate(this));
    setAccessibleName(tr("Table of the run"));
    setAccessibleDescription(tr("One row per tick the chart keeps; Ctrl+C copies the selected rows"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the table; the arrows move in it
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAlternatingRowColors(true);
    verticalScrollBar()->setStyleSheet(QLatin1String(scrollBarStyle));
    horizontalScrollBar()->setStyleSheet(QLatin1String(scrollBarStyle));
    // Whatever else changes the rows lays them out and paints them all.
    const auto otherChange = [this] { m_otherChange = true; };
    connect(model, &QAbstractItemModel::modelReset, this, otherChange);
    connect(model, &QAbstractItemModel::layoutChanged, this, otherChange);
    connect(model, &QAbstractItemModel::rowsRemoved, this, otherChange);

    // Every row is one line high, and the columns are as wide as their
    // widest text: nothing is measured row by row, however long the run.
    const QFontMetrics metrics(font());
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(metrics.height() + 4);
    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The header of the current cell's column is bold.
    QFont bold = columns->font();
    bold.setBold(true);
    const QFontMetrics headerMetrics(bold);
    for (int c = 0; c < RunTableModel::columns; ++c) {
        const QString& widest = c == RunTableModel::velocityColumn ? widestVelocity : widestValue;
        columns->resizeSection(c,
                               std::max(metrics.horizontalAdvance(widest) + cellPadding,
                                        headerMetrics.horizontalAdvance(model->header(c)) + headerPadding));
    }
}

void RunTableView::follow(bool inPieces)
{
    if (!inPieces)
        paintWaiting();
    m_inPieces = inPieces;
    if (m_model->follow())
        executeDelayedItemsLayout();  // now, inside the pause that follows the run
    m_inPieces = false;
}

void RunTableView::paintWaiting()
{
    if (!m_pending.isEmpty())
        viewport()->update(m_pending);
    m_pending = QRegion();
}

void RunTableView::paintNextPiece()
{
    if (m_pending.isEmpty())
        return;
    const QRect bounds = m_pending.boundingRect();
    const QRect piece(bounds.left(), bounds.top(), bounds.width(), rowsPerPiece * rowHeight(0));
    viewport()->update(m_pending & piece);
    m_pending -= piece;
}

void RunTableView::scrollContentsBy(int dx, int dy)
{
    // What waits was reckoned where the rows were.
    if (!m_pending.isEmpty()) {
        m_pending = QRegion();
        viewport()->update();
    }
    QTableView::scrollContentsBy(dx, dy);
}

void RunTableView::resizeEvent(QResizeEvent* event)
{
    paintWaiting();
    QTableView::resizeEvent(event);
}

void RunTableView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    if (end == m_model->rowCount() - 1)
        m_addedFrom = m_addedFrom < 0 ? start : std::min(m_addedFrom, start);
    else
        m_otherChange = true;
}

void RunTableView::doItemsLayout()
{
    const bool onlyAdded = m_addedFrom >= 0 && !m_otherChange;
    const int from = m_addedFrom;
    m_addedFrom = -1;
    m_otherChange = false;
    if (!onlyAdded && !m_inPieces) {
        QTableView::doItemsLayout();
        return;
    }
    // The scroll bars take the new rows. Of the cells, only those that
    // changed in sight are painted: after rows added at the end, the new
    // ones; after anything else, all.
    updateGeometries();
    QRect changed = viewport()->rect();
    if (onlyAdded) {
        const int top = rowViewportPosition(from);
        changed = top >= 0 && top < changed.height() ? changed.adjusted(0, top, 0, 0) : QRect();
    } else if (!verticalHeader()->updatesEnabled()) {
        // As QTableView does after rows went: their header was held still.
        verticalHeader()->setUpdatesEnabled(true);
    }
    if (m_inPieces) {
        m_pending += changed;
        paintNextPiece();
    } else if (!changed.isEmpty()) {
        viewport()->update(changed);
    }
}

QString RunTableView::selectedText() const
{
    QModelIndexList selected = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (selected.isEmpty())
        return {};
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList cells;
    for (int c = 0; c < RunTableModel::columns; ++c)
        cells << m_model->header(c);
    QString text = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QModelIndex& index : selected) {
        cells.clear();
        for (int c = 0; c < RunTableModel::columns; ++c)
            cells << m_model->text(index.row(), c);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void RunTableView::copySelection()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void RunTableView::keyPressEvent(QKeyEvent* event)
{
    // The view's own Ctrl+C copies the current cell alone.
    if (Keys::matches(Key::copyRows, event)) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace tessivarne
