#pragma once

#include "window/accessibility/PlainAccessibleText.h"

namespace tessivarne {

// The text interface of a control whose text can only be read: a plain
// text (PlainAccessibleText) in one line with no selection and no caret (a
// tool that sets either changes nothing). Its characters have no place
// unless a subclass gives them one.
class ReadOnlyAccessibleText : public PlainAccessibleText {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
};

}  // namespace tessivarne
