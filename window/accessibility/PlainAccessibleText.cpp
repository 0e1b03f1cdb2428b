#include "window/accessibility/PlainAccessibleText.h"

namespace tessivarne {

QString PlainAccessibleText::text(int startOffset, int endOffset) const
{
    const QString told = accessibleText();
    // An end of -1, or past the end, is the end.
    if (endOffset < 0 || endOffset > told.size())
        endOffset = int(told.size());
    startOffset = qBound(0, startOffset, endOffset);
    return told.mid(startOffset, endOffset - startOffset);
}

int PlainAccessibleText::characterCount() const
{
    return int(accessibleText().size());
}

QString PlainAccessibleText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace tessivarne
