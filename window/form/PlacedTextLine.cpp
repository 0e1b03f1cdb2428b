#include "window/form/PlacedTextLine.h"

#include <QtGlobal>

namespace tessivarne {

QRectF PlacedTextLine::characterRect(int offset) const
{
    if (!line.isValid() || offset < 0 || offset >= length)
        return QRectF();
    // From one caret position to the next, whichever way the text runs.
    const qreal x0 = line.cursorToX(offset);
    const qreal x1 = line.cursorToX(offset + 1);
    return QRectF(origin + QPointF(qMin(x0, x1), 0) * scale, QSizeF(qAbs(x1 - x0), height) * scale);
}

int PlacedTextLine::offsetAt(const QPointF& point) const
{
    if (!line.isValid() || length == 0)
        return -1;
    const QPointF inLine = (point - origin) / scale;
    if (inLine.x() < 0 || inLine.x() >= width || inLine.y() < 0 || inLine.y() >= height)
        return -1;
    const int offset = line.xToCursor(inLine.x(), QTextLine::CursorOnCharacter);
    return offset < length ? qMax(0, offset) : -1;
}

}  // namespace tessivarne
