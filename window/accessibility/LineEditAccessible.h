#pragma once

#include "window/accessibility/DevicePixels.h"
#include "window/accessibility/PlainAccessibleText.h"

#include <QAccessibleEditableTextInterface>

class QLineEdit;

namespace tessivarne {

// What assistive tools see of a one-line input (every QLineEdit of the
// program, the file dialog's name field too): editable text named by its
// accessible name or the caption whose buddy it is, whose value and text
// are what it holds, with its selection and caret, and whose characters are
// placed where the input draws them, in the screen's device pixels as the
// accessibility bus counts them. Its text is a plain one (one run without
// attributes of its own), as the read-outs' and the spin buttons' are.
//
// A tool changes the text as typing does (speech input, on-screen
// keyboards): the input's own editing, with its undo and its signals. A
// read-only input refuses every change, so nothing of it reaches the
// program. The input itself tells tools of its changes, its caret and its
// selection.
//
// Qt's own class for a line edit is replaced on every version: in Qt 6.4.2
// it sets a read-only input's text for a tool (setText and replaceText
// alike), answers each offset with an empty attribute run, places the
// characters in logical pixels and never answers for a word at the end of
// the text (AccessibleTextBoundaries.h, DevicePixels.h).
class LineEditAccessible : public DevicePixelAccessibleWidget,
                           public PlainAccessibleText,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The text as tools read it: what the input shows, so a password's
    // characters stay hidden.
    QString accessibleText() const override;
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

    // Changing it.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* edit() const;
};

}  // namespace tessivarne
