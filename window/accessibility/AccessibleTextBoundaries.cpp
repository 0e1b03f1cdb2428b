#include "window/accessibility/AccessibleTextBoundaries.h"

#include <QTextBoundaryFinder>

namespace tessivarne {

namespace {

// A piece of the text: from its first character to the one after its last.
struct Piece {
    int start = 0;
    int end = 0;
};

enum class Side { At, Before, After };

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// Whether the finder stands where one piece ends and the next begins. Of
// the word boundaries only those at a word's start or end count: between
// two spaces, or a full stop and a space, is no edge of a piece.
bool atPieceEdge(const QTextBoundaryFinder& finder, QAccessible::TextBoundaryType type)
{
    if (type == QAccessible::WordBoundary)
        return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    return finder.isAtBoundary();
}

// The piece that holds the character at `offset`, 0 <= offset < size.
// Each step of the searches below moves the finder on (or ends it), and
// each search stops at the text's edge, so both come to an end.
Piece pieceHolding(const QString& text, QAccessible::TextBoundaryType type, int offset)
{
    const int size = int(text.size());
    if (type == QAccessible::NoBoundary)
        return {0, size};
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        const int start = offset == 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        const int newline = int(text.indexOf(QLatin1Char('\n'), offset));
        return {start, newline < 0 ? size : newline + 1};
    }

    QTextBoundaryFinder finder(finderType(type), text);
    finder.setPosition(offset);
    int start = offset;
    while (start > 0 && !atPieceEdge(finder, type))
        start = qMax(0, int(finder.toPreviousBoundary()));

    finder.setPosition(offset);
    int end = offset;
    do {
        end = int(finder.toNextBoundary());
    } while (end > 0 && end < size && !atPieceEdge(finder, type));
    if (end <= offset || end > size)
        end = size;
    return {start, end};
}

// The piece at `offset`, 0 <= offset <= size: at the end, an empty one, or
// the last line.
Piece pieceAt(const QString& text, QAccessible::TextBoundaryType type, int offset)
{
    const int size = int(text.size());
    if (offset < size)
        return pieceHolding(text, type, offset);
    switch (type) {
    case QAccessible::NoBoundary:
        return {0, size};
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        // A caret after the last character is still on the last line,
        // unless that line ended with its '\n': then it is on a new one.
        if (size > 0 && text.at(size - 1) != QLatin1Char('\n'))
            return pieceHolding(text, type, size - 1);
        return {size, size};
    default:
        return {size, size};
    }
}

QString answer(const QString& text, Piece piece, int* startOffset, int* endOffset)
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.mid(piece.start, piece.end - piece.start);
}

QString pieceOf(const QString& text, int caret, int offset, QAccessible::TextBoundaryType type, Side side,
                int* startOffset, int* endOffset)
{
    const int size = int(text.size());
    if (offset == -1)
        offset = size;
    else if (offset == -2)
        offset = qBound(0, caret, size);
    if (offset < 0 || offset > size) {
        *startOffset = -1;
        *endOffset = -1;
        return QString();
    }

    const Piece at = pieceAt(text, type, offset);
    switch (side) {
    case Side::At:
        return answer(text, at, startOffset, endOffset);
    case Side::Before:
        if (at.start == 0)
            return answer(text, {0, 0}, startOffset, endOffset);
        return answer(text, pieceHolding(text, type, at.start - 1), startOffset, endOffset);
    case Side::After:
        if (at.end >= size)
            return answer(text, {size, size}, startOffset, endOffset);
        return answer(text, pieceAt(text, type, at.end), startOffset, endOffset);
    }
    return QString();
}

}  // namespace

QString AccessibleTextBoundaries::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                   int* startOffset, int* endOffset) const
{
    return pieceOf(text(0, characterCount()), cursorPosition(), offset, boundaryType, Side::Before,
                   startOffset, endOffset);
}

QString AccessibleTextBoundaries::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                  int* startOffset, int* endOffset) const
{
    return pieceOf(text(0, characterCount()), cursorPosition(), offset, boundaryType, Side::After,
                   startOffset, endOffset);
}

QString AccessibleTextBoundaries::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    return pieceOf(text(0, characterCount()), cursorPosition(), offset, boundaryType, Side::At, startOffset,
                   endOffset);
}

}  // namespace tessivarne
