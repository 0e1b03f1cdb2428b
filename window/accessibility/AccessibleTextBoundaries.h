#pragma once

#include <QAccessibleTextInterface>

namespace tessivarne {

// The characters, words, sentences and lines of an accessible text, as a
// screen reader asks for them (the text at, before or after an offset),
// answered from text() and cursorPosition() alone. Qt's own answers are
// replaced because they never come for a word or a sentence at the end of
// the text: the search for the piece's end waits for a boundary past the
// last one, and the program stops answering altogether.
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
