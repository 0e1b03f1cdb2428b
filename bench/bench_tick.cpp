// One tick of the acceleration run on a plain store, with a host that does
// nothing: the computing cost of a tick without a window.

#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "tests/support/UseLocale.h"

#include <benchmark/benchmark.h>

using namespace tessivarne;

namespace {

// Every call of processPendingEvents() starts a tick: one benchmark
// iteration each.
class BenchHost final : public ControlHost {
public:
    explicit BenchHost(benchmark::State& state) : m_state(state) { }
    bool processPendingEvents() override { return m_state.KeepRunning(); }
    void pause(int) override { }
    void setEnabled(Control, bool) override { }
    void setLocked(Field, bool) override { }

private:
    benchmark::State& m_state;
};

void runTicks(benchmark::State& state, FieldStore (*fresh)())
{
    BenchHost host(state);
    FieldStore store = fresh();
    // A run that reaches the limit starts again from the same texts.
    while (Accelerate(store, host).outcome != RunOutcome::Quit)
        store = fresh();
}

FieldStore initialInputs()
{
    return FieldStore();
}

// Late in a run: long accumulator texts, a large mass, exponent-notation
// accelerations.
FieldStore nearTheLimit()
{
    FieldStore s;
    auto set = [&](Field f, std::string text) {
        if (const auto dot = text.find('.'); dot != std::string::npos)
            text.replace(dot, 1, NumberLocale::current().decimalSeparator);
        s.setText(f, text);
    };
    set(Field::VelocitySum, "299990.1234567890123456789012");
    set(Field::Velocity, "299990.1234567890123456789012");
    set(Field::Acceleration, "8.16512345678901E-06");
    set(Field::InertialMass, "24494.8974278318");
    set(Field::Length, "0.000130639320");
    set(Field::TimeOnBoard, "7833521.60418276");
    set(Field::StationaryClock, "9424000");
    return s;
}

void BM_TickAtStart(benchmark::State& state)
{
    useLocale("de_DE");
    runTicks(state, initialInputs);
}

void BM_TickNearTheLimit(benchmark::State& state)
{
    useLocale("de_DE");
    runTicks(state, nearTheLimit);
}

void BM_TickPointLocale(benchmark::State& state)
{
    useLocale("en_US");
    runTicks(state, initialInputs);
}

}  // namespace

BENCHMARK(BM_TickAtStart);
BENCHMARK(BM_TickNearTheLimit);
BENCHMARK(BM_TickPointLocale);
BENCHMARK_MAIN();
