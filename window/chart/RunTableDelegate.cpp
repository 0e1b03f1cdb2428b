#include "window/chart/RunTableDelegate.h"

#include "window/form/FocusFrame.h"

#include <QPainter>

namespace tessivarne {

namespace {

// More than a screenful of cells; past it the cache starts afresh.
constexpr qsizetype mostTexts = 4096;
constexpr int textMargin = 6;
constexpr int currentFrame = focusFrameWidth;

}  // namespace

const QStaticText& RunTableDelegate::laidOut(const QString& text, const QFont& font) const
{
    auto found = m_texts.find(text);
    if (found != m_texts.end())
        return *found;
    if (m_texts.size() >= mostTexts)
        m_texts.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return *m_texts.insert(text, laid);
}

void RunTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QRect cell = option.rect;
    if (selected)
        painter->fillRect(cell, option.palette.color(group, QPalette::Highlight));
    else if (option.features & QStyleOptionViewItem::Alternate)
        painter->fillRect(cell, option.palette.color(group, QPalette::AlternateBase));

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->save();
        painter->setClipRect(cell);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QStaticText& laid = laidOut(text, option.font);
        const QSizeF size = laid.size();
        const int room = cell.width() - 2 * textMargin;
        const qreal y = cell.top() + (cell.height() - size.height()) / 2;
        if (size.width() <= room) {
            painter->drawStaticText(QPointF(cell.right() + 1 - textMargin - size.width(), y), laid);
        } else {
            // Narrower than its text: the text's start, and "…" (laid out
            // each time: only a column made narrow by hand comes here).
            const QString elided = option.fontMetrics.elidedText(text, Qt::ElideRight, room);
            painter->drawText(cell.adjusted(textMargin, 0, -textMargin, 0), Qt::AlignRight | Qt::AlignVCenter,
                              elided);
        }
        painter->restore();
    }

    // The current cell, where the arrow keys move from, while the table
    // has the keyboard.
    if (option.state & QStyle::State_HasFocus) {
        const QRect frame = cell.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setPen(QPen(focusOnDark, currentFrame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(
            frame.adjusted(currentFrame / 2, currentFrame / 2, -currentFrame / 2 + 1, -currentFrame / 2 + 1));
        painter->restore();
    }
}

}  // namespace tessivarne
