#pragma once

#include <QRegion>
#include <QTableView>

namespace tessivarne {

class RunTableModel;

// The table of the run, for the keyboard and a screen reader as much as for
// the eyes: the arrow keys move from cell to cell (Tab leaves the table),
// Ctrl+A selects every row and Ctrl+C copies the selected rows as
// tab-separated lines under a header line, ready for a spreadsheet.
//
// It follows the run without moving: the rows the run adds come at the end,
// and what is in sight stays in sight, for the reader, and so that a run at
// k = 1000 keeps its pace: a tick has a millisecond, and a table in sight
// takes several to paint. Ctrl+End goes to the latest row. What a run does
// change in sight (the rows as they first come, a thinning that moves them
// all) can be painted a few rows at a time, in as many pauses.
class RunTableView : public QTableView {
    Q_OBJECT

public:
    explicit RunTableView(RunTableModel* model, QWidget* parent = nullptr);

    // Brings the table up to the run (see RunTableModel::follow). In pieces,
    // what changes in sight is painted by paintNextPiece(), a few rows at a
    // time; otherwise at once, with whatever was waiting.
    void follow(bool inPieces = false);
    bool piecesPending() const { return !m_pending.isEmpty(); }
    void paintNextPiece();
    static constexpr int rowsPerPiece = 4;

    // The selected rows as Ctrl+C copies them: the header line, then one
    // line per selected row, top to bottom, each ended by a newline. Empty
    // when nothing is selected.
    QString selectedText() const;

    // Lays out the rows; after rows added at the end and nothing else,
    // repaints only those in sight. Qt 6.4's QTableView repaints every cell
    // it shows at each layout, a few milliseconds for a table in sight, so
    // a run that adds rows would lose its pace at k = 1000; no later Qt is
    // known to repaint less (see docs/qt-workarounds.md).
    void doItemsLayout() override;

public slots:
    void copySelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintWaiting();

    RunTableModel* m_model;
    // Since the last layout only rows at the end were added, the first of
    // them at this row; -1 when anything else changed.
    int m_addedFrom = -1;
    bool m_otherChange = false;
    bool m_inPieces = false;  // a follow in pieces lays the rows out
    QRegion m_pending;        // in sight, to be painted piece by piece
};

}  // namespace tessivarne
