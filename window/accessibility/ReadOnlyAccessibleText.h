#pragma once

#include "window/accessibility/AccessibleTextBoundaries.h"

namespace tessivarne {

// The text interface of a control whose text can only be read: one line
// with no selection and no caret (a tool that sets either changes nothing),
// the text itself, and no attributes of its own: one run from its start to
// its end, so a screen reader that speaks the runs speaks all of it. Its
// characters have no place unless a subclass gives them one.
class ReadOnlyAccessibleText : public AccessibleTextBoundaries {
public:
    // The text told, all of it.
    virtual QString accessibleText() const = 0;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

}  // namespace tessivarne
