// What the chart's record of a run costs a tick: the tick with the window's
// recording beside it, against the same tick alone.

#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "tests/support/UseLocale.h"
#include "window/chart/model/RunHistory.h"

#include <benchmark/benchmark.h>

using namespace tessivarne;

namespace {

// Records as the window does: at every tick completed, at the end of a run
// and at every control state shown. One benchmark iteration per tick.
class RecordingHost final : public ControlHost {
public:
    RecordingHost(benchmark::State& state, const FieldStore& store) : m_state(state), m_store(store) { }
    bool processPendingEvents() override { return m_state.KeepRunning(); }
    void tickCompleted(const FieldStore&) override
    {
        if (recording)
            history.tickCompleted(m_store);
    }
    void runEnding(const FieldStore&, const EndingTick&) override
    {
        if (recording)
            history.runEnding(m_store);
    }
    void pause(int) override { }
    void setEnabled(Control, bool) override { }
    void setLocked(Field, bool) override { }
    void stateShown(ControlState state) override
    {
        if (recording)
            history.stateShown(state, m_store);
    }

    RunHistory history;
    bool recording = true;

private:
    benchmark::State& m_state;
    const FieldStore& m_store;
};

// Ticks with the record: the first ones keep every tick, and the record
// thins itself as the run grows, as in the window.
void BM_TickWithHistory(benchmark::State& state)
{
    useLocale("de_DE");
    FieldStore store;
    RecordingHost host(state, store);
    while (Accelerate(store, host).outcome != RunOutcome::Quit) {
        store = FieldStore();
        host.history.stateShown(ControlState::Idle, store);
    }
    state.counters["kept"] = double(host.history.points().size());
    state.counters["stride"] = double(host.history.stride());
}

// The same ticks without the record, for comparison.
void BM_TickAlone(benchmark::State& state)
{
    useLocale("de_DE");
    FieldStore store;
    RecordingHost host(state, store);
    host.recording = false;
    while (Accelerate(store, host).outcome != RunOutcome::Quit)
        store = FieldStore();
}

}  // namespace

BENCHMARK(BM_TickAlone);
BENCHMARK(BM_TickWithHistory);
BENCHMARK_MAIN();
