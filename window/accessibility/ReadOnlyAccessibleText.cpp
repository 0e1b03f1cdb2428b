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

QRect ReadOnlyAccessibleText::characterRect(int) const
{
    return QRect();
}

int ReadOnlyAccessibleText::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void ReadOnlyAccessibleText::scrollToSubstring(int, int) { }

}  // namespace tessivarne
