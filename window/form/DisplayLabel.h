#pragma once

#include "window/form/PlacedTextLine.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTextLayout>
#include <QWidget>

namespace tessivarne {

// A read-out: one line of text, centred, in the widget's palette
// (QPalette::WindowText on QPalette::Window) and font.
//
// The text is never clipped: when it is wider than the label, it is drawn
// smaller until it fits, down to a quarter of the font's size. A text too
// long for even that (an input of thousands of digits, mirrored) shows as
// much of its start as fits at that size, and an ellipsis. The fitted size
// is worked out once per text, and costs no more for a text of 10,000
// characters than for one that just fits, so repainting the same text is
// cheap and typing into a mirrored input stays quick.
//
// Assistive tools read the text as the label's text (see
// DisplayLabelAccessible.h) and are told of its changes, at most a few times
// a second: a run changes it far more often than anyone can listen.
class DisplayLabel : public QWidget {
    Q_OBJECT

public:
    explicit DisplayLabel(QWidget* parent = nullptr);

    // Shortest time between two changes told to assistive tools; a change
    // that comes sooner is told when the time is up, if it still stands.
    static constexpr int announceIntervalMs = 500;

    QString text() const;
    void setText(const QString& text);

    // The caption that says what the label shows: assistive tools present
    // the label as labelled by it.
    QWidget* caption() const;
    void setCaption(QWidget* caption);

    // Tells assistive tools the shown text at once, if they were last told
    // another one; a change still held back is then dropped.
    void announceNow();

    // The smallest scale a text is drawn at; a text that would need less
    // is cut short with an ellipsis.
    static constexpr qreal minimumScale = 0.4;

    // How much the font is scaled down for the current text: 1 when the
    // text fits at the widget's font, less than 1 when it had to shrink.
    qreal fittedScale() const;
    // How many characters of the text are drawn, from its start: all of
    // them, unless it is too long to be drawn whole.
    qsizetype drawnLength() const;
    // The width of the current text as it is drawn, in logical pixels.
    qreal fittedTextWidth() const;
    // The width the text may take: the label less a small margin each side.
    qreal availableTextWidth() const;
    // Where the character at `offset` of the text is drawn, in the label's
    // coordinates; empty outside the text and for a character not drawn.
    QRectF characterRect(int offset) const;
    // The offset of the character drawn at `point`, or -1 (also on the
    // ellipsis of a text cut short).
    int offsetAt(const QPointF& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Works out what part of the text is drawn, lays it out and works out
    // its scale, for the width the label has now.
    void fitText();
    // The text to draw: the whole text, or its start and an ellipsis; and
    // how many of the text's characters that is.
    QString textToDraw(qsizetype* drawnLength) const;
    void layOutText(const QString& drawn);
    // The centre of the laid-out line, in the line's own coordinates: the
    // point drawn at the label's centre. The line is centred by its advance,
    // and by its ascent and descent, as QPainter::drawText centres one line.
    QPointF lineCentre() const;
    // The drawn line, placed in the label.
    PlacedTextLine placedLine() const;
    void textChanged();

    QString m_text;
    // What is drawn of the current text, laid out once when it is set: the
    // layout gives the fitted size and is what a repaint draws, so a
    // read-out that changes many times a second shapes each text once
    // instead of at every measurement and paint.
    QTextLayout m_layout;
    qsizetype m_drawnLength = 0;
    qreal m_naturalWidth = 0;
    qreal m_scale = 1;

    QPointer<QWidget> m_caption;
    // The text assistive tools were last told, when, and the timer of a
    // change held back.
    QString m_announced;
    QElapsedTimer m_sinceAnnounced;
    QBasicTimer m_announceTimer;
};

}  // namespace tessivarne
