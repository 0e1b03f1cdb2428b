#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace tessivarne {

class ChartCanvas;

// One plot of the chart to a screen reader: a chart named by the plot's
// title, whose description tells its latest values in words
// (ChartCanvas::summary), at the plot's place on the screen, in device
// pixels as the accessibility bus counts them.
class PlotAccessible : public QAccessibleInterface {
public:
    PlotAccessible(ChartCanvas* canvas, int plot);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Chart; }
    QAccessible::State state() const override;

private:
    QPointer<ChartCanvas> m_canvas;
    int m_plot;
};

}  // namespace tessivarne
