// What the run table's vertical scroll bar costs to paint, as a run that
// adds rows repaints it a few times a second: the table's own plain bar,
// and beside it a bar of the same size as the style draws it, whose long
// gradients Qt 6.4 spreads over its pool of threads (see RunTableView.cpp).
// Offscreen, unless QT_QPA_PLATFORM says otherwise.

#include "bench/WidgetBenchmarks.h"
#include "window/chart/RunTableModel.h"
#include "window/chart/RunTableView.h"
#include "window/chart/model/RunHistory.h"

#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace tessivarne;

namespace {

// As tall as the bar of a table in the chart's window at its opening size,
// and as far along as a long run's table.
constexpr int barHeight = 560;
constexpr int rows = 2048;
constexpr int rowsInSight = 30;

void setUp(QScrollBar& bar)
{
    bar.setRange(0, rows - rowsInSight);
    bar.setPageStep(rowsInSight);
    bar.setValue(rows / 3);
    bar.resize(bar.sizeHint().width(), barHeight);
}

void paint(benchmark::State& state, QScrollBar& bar)
{
    // In device pixels, as the screen has them.
    const qreal ratio = bar.devicePixelRatioF();
    QImage image(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state)
        bar.render(&image);
    state.counters["width"] = bar.width();
}

void BM_TableScrollBar(benchmark::State& state)
{
    RunHistory history;
    RunTableModel model(history);
    RunTableView view(&model);
    QScrollBar& bar = *view.verticalScrollBar();
    setUp(bar);
    paint(state, bar);
}
BENCHMARK(BM_TableScrollBar)->Unit(benchmark::kMicrosecond);

void BM_StyleScrollBar(benchmark::State& state)
{
    QScrollBar bar(Qt::Vertical);
    setUp(bar);
    paint(state, bar);
}
BENCHMARK(BM_StyleScrollBar)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
