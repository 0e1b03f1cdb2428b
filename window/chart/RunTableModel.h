#pragma once

#include "window/chart/model/RunHistory.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace tessivarne {

// The run as a table: one row per row of the history (its kept points, and
// the tick where the run stopped), with the stationary time, the
// acceleration, the velocity, the inertial mass, the length and the time on
// board as the window stores them (15 significant digits, the user's
// locale), and beside them the velocities of special relativity and of
// Newton for the same time and inputs, written the same way.
//
// The rows are the history's as the last follow() found them, copied, so
// that the table stays whole while the history moves on between two
// follows. A follow() that finds the history thinned keeps the current cell
// and the selection on the rows that remain.
class RunTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        timeColumn,
        accelerationColumn,
        velocityColumn,
        massColumn,
        lengthColumn,
        onBoardColumn,
        relativisticColumn,
        newtonianColumn,
    };
    static constexpr int columns = newtonianColumn + 1;

    // The history must outlive the model.
    explicit RunTableModel(const RunHistory& history, QObject* parent = nullptr);

    // Brings the rows up to the history: adds the new ones, drops those a
    // thinning dropped, starts afresh for a new run. Returns whether
    // anything changed.
    bool follow();

    // A cell's text, and a column's header with its unit, as shown.
    QString text(int row, int column) const;
    QString header(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void thin(std::int64_t stride);
    void append(const RunPoint& point);

    const RunHistory& m_history;
    std::vector<RunPoint> m_rows;
    bool m_stopRowShown = false;  // the last row is the history's stop point
    RunInputs m_inputs;
    std::int64_t m_stride = 1;
    std::uint64_t m_generation = 0;
};

}  // namespace tessivarne
