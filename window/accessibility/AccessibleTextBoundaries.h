#pragma once

#include <QAccessibleTextInterface>

namespace tessivarne {

// The characters, words, sentences and lines of an accessible text, as a
// screen reader asks for them (the text at, before or after an offset),
// answered from text() and cursorPosition() alone.
//
// Qt 6.4's own answer (QAccessibleTextInterface::textAtOffset) never comes
// for a word or a sentence at the end of the text (the offset -1, or a
// caret after the last character): the search for the piece's end steps on
// while QTextBoundaryFinder answers -1 past the last boundary, and the
// program stops answering altogether. A later Qt 6 source leaves that loop
// with an empty answer at the offsets -1, -1 (no bug report or release
// found for it). These answers replace Qt's on every version, so there is
// no version check: they are the program's own (the empty piece at the
// end, the caret at -2, the piece before the end, lines by '\n'), which
// tst_accessible_text and tests/atspi/check_text.py pin down.
//
// A word is a run of letters or digits as QTextBoundaryFinder finds them
// ("0,8" and "4,000000151067" are one word each), and each run of spaces or
// punctuation between two words is a piece of its own. A line ends after
// its '\n'; there is no paragraph but the line. The offset -1 stands for the
// text's length and -2 for the caret. At the end of the text there is no
// character, word or sentence: the piece there is empty and starts and ends
// at the end, the piece before it is the last one. The line there is the
// last line. Where there is no piece before or after, the answer is empty,
// at the start or the end; an offset outside the text has none, and its
// start and end are -1.
class AccessibleTextBoundaries : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
};

}  // namespace tessivarne
