#include "window/accessibility/LineEditAccessible.h"

#include "window/form/PlacedTextLine.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace tessivarne {

namespace {

// The room a line edit keeps between its contents' edge and its text, at
// either side.
constexpr int textInset = 2;
// The width of the caret after the last character, which the text's width
// leaves room for.
constexpr int caretWidth = 1;

// The area inside the input's frame and padding (a style sheet's too), less
// its text margins.
QRect contentsRect(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins());
}

// The input's text laid out as the input lays it out, in one line, and
// placed where the input draws it, in the input's own coordinates.
class DrawnText {
public:
    explicit DrawnText(const QLineEdit* edit);

    const PlacedTextLine& placed() const { return m_placed; }

private:
    QTextLayout m_layout;
    PlacedTextLine m_placed;
};

DrawnText::DrawnText(const QLineEdit* edit) : m_layout(edit->displayText(), edit->font())
{
    QTextOption option;
    option.setTextDirection(edit->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    const QTextLine line = m_layout.createLine();
    m_layout.endLayout();

    const int height = QFontMetrics(edit->font()).height();
    const QRect contents = contentsRect(edit);
    int top = 0;
    switch (edit->alignment() & Qt::AlignVertical_Mask) {
    case Qt::AlignTop:
        top = contents.top();
        break;
    case Qt::AlignBottom:
        top = contents.top() + contents.height() - height;
        break;
    default:
        top = contents.top() + (contents.height() - height + 1) / 2;
    }

    // A text that fits is placed by the alignment in the room left for it,
    // in whole pixels; a wider one the input scrolls to keep the caret in
    // view, so there the caret's place tells where the text is.
    int left = 0;
    const int lineLeft = contents.left() + textInset;
    const int lineWidth = contents.width() - 2 * textInset;
    const int widthUsed = qRound(line.naturalTextWidth()) + caretWidth;
    if (widthUsed <= lineWidth) {
        // How far the text starts left of the line's start.
        int shift = 0;
        const Qt::Alignment horizontal = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        if (horizontal & Qt::AlignRight)
            shift = widthUsed - lineWidth + 1;
        else if (horizontal & Qt::AlignHCenter)
            shift = (widthUsed - lineWidth) / 2;
        left = lineLeft - shift;
    } else {
        // The caret's area is centred on the caret.
        const QRectF caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        left = qRound(caret.center().x()) - qRound(line.cursorToX(edit->cursorPosition()));
    }
    m_placed = {.line = line,
                .origin = QPointF(left, top),
                .height = qreal(height),
                .width = line.naturalTextWidth(),
                .length = int(edit->displayText().size())};
}

// An end of -1 stands for the end of the text.
int endOf(int endOffset, int length)
{
    return endOffset == -1 ? length : endOffset;
}

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : DevicePixelAccessibleWidget(edit, QAccessible::EditableText)
{ }

QLineEdit* LineEditAccessible::edit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::accessibleText() const
{
    if (edit()->echoMode() == QLineEdit::Normal)
        return edit()->text();
    return edit()->displayText();
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return accessibleText();
    const QString told = QAccessibleWidget::text(t);
    if (t == QAccessible::Description && told.isEmpty())
        return edit()->placeholderText();
    return told;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        DevicePixelAccessibleWidget::setText(t, text);
        return;
    }
    replaceText(0, characterCount(), text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = edit()->isReadOnly();
    s.editable = !s.readOnly;
    s.selectableText = true;
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return s;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // The input has one selection: a new one takes its place.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const int length = characterCount();
    endOffset = endOf(endOffset, length);
    if (selectionIndex != 0 || startOffset < 0 || endOffset < 0 || startOffset > length || endOffset > length)
        return;
    // The caret goes to the selection's end.
    edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    const int length = characterCount();
    position = endOf(position, length);
    if (position >= 0 && position <= length)
        edit()->setCursorPosition(position);
}

QRect LineEditAccessible::characterRect(int offset) const
{
    return deviceRectOnScreen(edit(), DrawnText(edit()).placed().characterRect(offset));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPointF inEdit = pointInWidget(edit(), point);
    if (!QRectF(edit()->rect()).contains(inEdit))
        return -1;
    return DrawnText(edit()).placed().offsetAt(inEdit);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The input keeps its caret in view: the caret goes to the end of the
    // piece and back to its start, which shows as much of it as fits.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    offset = endOf(offset, characterCount());
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    const int length = characterCount();
    endOffset = endOf(endOffset, length);
    if (edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > length)
        return;
    // As typing does, over a selection or at the caret: the input's
    // validator, its length limit, its undo and its signals all take part.
    if (startOffset == endOffset) {
        edit()->deselect();
        edit()->setCursorPosition(startOffset);
    } else {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    edit()->insert(text);
}

}  // namespace tessivarne
