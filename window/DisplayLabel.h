#pragma once

#include <QString>
#include <QWidget>

namespace tessivarne {

// A read-out: one line of text, centred, in the widget's palette
// (QPalette::WindowText on QPalette::Window) and font.
//
// The text is never clipped: when it is wider than the label, it is drawn
// smaller until it fits. The fitted size is worked out once per text, so
// repainting the same text is cheap.
class DisplayLabel : public QWidget {
    Q_OBJECT

public:
    explicit DisplayLabel(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    // How much the font is scaled down for the current text: 1 when the
    // text fits at the widget's font, less than 1 when it had to shrink.
    qreal fittedScale() const;
    // The width of the current text as it is drawn, in logical pixels.
    qreal fittedTextWidth() const;
    // The width the text may take: the label less a small margin each side.
    qreal availableTextWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    QString m_text;
    qreal m_naturalWidth = 0;
    qreal m_scale = 1;
};

}  // namespace tessivarne
