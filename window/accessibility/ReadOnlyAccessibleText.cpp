#include "window/accessibility/ReadOnlyAccessibleText.h"

#include <QRect>

namespace tessivarne {

void ReadOnlyAccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ReadOnlyAccessibleText::selectionCount() const
{
    return 0;
}

void ReadOnlyAccessibleText::addSelection(int, int) { }

void ReadOnlyAccessibleText::removeSelection(int) { }

void ReadOnlyAccessibleText::setSelection(int, int, int) { }

int ReadOnlyAccessibleText::cursorPosition() const
{
    return 0;
}

void ReadOnlyAccessibleText::setCursorPosition(int) { }

QString ReadOnlyAccessibleText::text(int startOffset, int endOffset) const
{
    const QString told = accessibleText();
    // An end of -1, or past the end, is the end.
    if (endOffset < 0 || endOffset > told.size())
        endOffset = int(told.size());
    startOffset = qBound(0, startOffset, endOffset);
    return told.mid(startOffset, endOffset - startOffset);
}

int ReadOnlyAccessibleText::characterCount() const
{
    return int(accessibleText().size());
}

QRect ReadOnlyAccessibleText::characterRect(int) const
{
    return QRect();
}

int ReadOnlyAccessibleText::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void ReadOnlyAccessibleText::scrollToSubstring(int, int) { }

QString ReadOnlyAccessibleText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace tessivarne
