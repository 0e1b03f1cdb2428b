#include "window/chart/RunTableModel.h"

#include "simulation/NumberText.h"
#include "simulation/RunTable.h"
#include "window/chart/model/Velocities.h"
#include "window/form/QtText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tessivarne {

namespace {

QString writtenNumber(double x)
{
    return std::isfinite(x) ? qtext(WriteNumber(x)) : QString();
}

// Each column's header, with its unit, and what a screen reader says before
// each of its cells: the quantity and its unit in words. In the order of
// RunTableModel::Column; translated in RunTableModel's context.
struct ColumnTitles {
    const char* header;
    const char* spoken;
};
constexpr ColumnTitles columnTitles[] = {
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "t (s)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Stationary time t, seconds")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "a (km/s²)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Acceleration a, kilometres per second squared")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "v (km/s)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Velocity v, kilometres per second")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "m (kg)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Inertial mass m, kilograms")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "L (m)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Length L seen from the stationary system, metres")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "τ (s)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Time on board τ, seconds")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "v, special relativity (km/s)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Velocity of special relativity, kilometres per second")},
    {QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "v, Newton (km/s)"),
     QT_TRANSLATE_NOOP("tessivarne::RunTableModel", "Velocity of Newton, kilometres per second")},
};
static_assert(std::size(columnTitles) == RunTableModel::columns);

// The runner's column that a column of the table shows.
RunColumn storedColumn(int column)
{
    switch (column) {
    case RunTableModel::accelerationColumn:
        return RunColumn::a;
    case RunTableModel::velocityColumn:
        return RunColumn::v;
    case RunTableModel::massColumn:
        return RunColumn::m;
    case RunTableModel::lengthColumn:
        return RunColumn::L;
    case RunTableModel::onBoardColumn:
        return RunColumn::tau;
    default:
        return RunColumn::t;
    }
}

}  // namespace

RunTableModel::RunTableModel(const RunHistory& history, QObject* parent)
    : QAbstractTableModel(parent), m_history(history), m_generation(history.generation())
{
    setObjectName(QStringLiteral("RunTableModel"));
}

bool RunTableModel::follow()
{
    bool changed = false;
    if (m_history.generation() != m_generation) {
        // A new run, or none: the table starts afresh.
        beginResetModel();
        m_generation = m_history.generation();
        m_rows.clear();
        m_stopRowShown = false;
        m_stride = m_history.stride();
        endResetModel();
        changed = true;
    }
    m_inputs = m_history.inputs();

    // A stop row goes once the run has gone on past it.
    const RunPoint* stop = m_history.stopPoint();
    if (m_stopRowShown && !(stop && stop->t == m_rows.back().t)) {
        const int last = int(m_rows.size()) - 1;
        beginRemoveRows({}, last, last);
        m_rows.pop_back();
        m_stopRowShown = false;
        endRemoveRows();
        changed = true;
    }
    if (m_history.stride() != m_stride) {
        thin(m_history.stride());
        changed = true;
    }

    const std::vector<RunPoint>& points = m_history.points();
    const double shownTo = m_rows.empty() ? -1 : m_rows.back().t;
    const auto first = std::upper_bound(points.begin(), points.end(), shownTo,
                                        [](double t, const RunPoint& p) { return t < p.t; });
    if (first != points.end()) {
        const int from = int(m_rows.size());
        beginInsertRows({}, from, from + int(points.end() - first) - 1);
        m_rows.insert(m_rows.end(), first, points.end());
        endInsertRows();
        changed = true;
    }
    if (stop && !m_stopRowShown && (m_rows.empty() || stop->t > m_rows.back().t)) {
        append(*stop);
        m_stopRowShown = true;
        changed = true;
    }
    return changed;
}

void RunTableModel::append(const RunPoint& point)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back(point);
    endInsertRows();
}

void RunTableModel::thin(std::int64_t stride)
{
    // The history kept the rows on its new stride; this keeps the same. A
    // layout change, not a reset, so that the views keep their place: the
    // kept rows move up to the front, every index on a dropped row moves to
    // the kept row before it, and then the rows left at the end go.
    emit layoutAboutToBeChanged();
    std::vector<int> moved(m_rows.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (static_cast<std::int64_t>(m_rows[i].t) % stride == 0) {
            if (kept != i)
                m_rows[kept] = std::move(m_rows[i]);
            moved[i] = int(kept++);
        } else {
            moved[i] = std::max(int(kept) - 1, 0);
        }
    }
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(moved[std::size_t(index.row())], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged();

    if (kept < m_rows.size()) {
        beginRemoveRows({}, int(kept), int(m_rows.size()) - 1);
        m_rows.resize(kept);
        endRemoveRows();
    }
    m_stride = stride;
}

QString RunTableModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return {};
    const RunPoint& p = m_rows[std::size_t(row)];
    switch (column) {
    case relativisticColumn:
        return writtenNumber(relativisticVelocity(m_inputs.force, m_inputs.restMass, p.t));
    case newtonianColumn:
        return writtenNumber(newtonianVelocity(m_inputs.force, m_inputs.restMass, p.t));
    default:
        return qtext(runRowColumn(p.row, storedColumn(column)));
    }
}

QString RunTableModel::header(int column) const
{
    return column >= 0 && column < columns ? tr(columnTitles[column].header) : QString();
}

int RunTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RunTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant RunTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return header(section);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        if (section < 0 || section >= columns)
            return {};
        return tr(columnTitles[section].spoken);
    default:
        return {};
    }
}

Qt::ItemFlags RunTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tessivarne
