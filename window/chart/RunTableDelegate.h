#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace tessivarne {

// Paints the cells of the run's table for a fraction of what the style's
// own cells cost: a run that goes on repaints the table a few times a
// second, inside the pauses of its ticks, and Qt 6.4's QStyledItemDelegate
// lays out a cell's text afresh at every paint (no later Qt is known to
// keep it; see docs/qt-workarounds.md). This one lays out each text once
// (QStaticText, kept for the texts in sight) and paints the row's ground,
// the text on the right, and around the current cell a frame in the focus
// colour.
class RunTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> m_texts;
};

}  // namespace tessivarne
