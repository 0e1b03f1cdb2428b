// What a read-out costs when its text changes, by the text's length: the
// fitting alone, and a key typed into a mirrored input that holds that many
// digits already (the input's own work, the mirror's, and the painting).
// Offscreen, unless QT_QPA_PLATFORM says otherwise.

#include "bench/WidgetBenchmarks.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/program/Controller.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace tessivarne;

namespace {

// A new text on the mass display, as the mirror gives it: two texts of the
// same length by turns, so that each call is a change.
void BM_DisplayText(benchmark::State& state)
{
    Form1 form;
    form.show();
    const QString texts[] = {QString(state.range(0), QLatin1Char('7')),
                             QString(state.range(0), QLatin1Char('8'))};
    int i = 0;
    for (auto _ : state) {
        form.Label19->setText(texts[i]);
        i ^= 1;
    }
    state.counters["drawn"] = double(form.Label19->drawnLength());
}
BENCHMARK(BM_DisplayText)->Arg(16)->Arg(64)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A digit typed at the end of the rest mass, and then taken back, each
// handled and painted as the window does.
void BM_KeyIntoMirroredInput(benchmark::State& state)
{
    Form1 form;
    Controller controller(form);
    form.show();
    form.Text2->setFocus();
    form.Text2->setText(QString(state.range(0), QLatin1Char('7')));
    form.Text2->end(false);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        const int key = typed ? Qt::Key_Backspace : Qt::Key_8;
        const QString text = typed ? QString(QChar(8)) : QStringLiteral("8");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(form.Text2, &press);
        QCoreApplication::sendEvent(form.Text2, &release);
        typed = !typed;
        form.repaint();
    }
}
BENCHMARK(BM_KeyIntoMirroredInput)
    ->Arg(16)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
