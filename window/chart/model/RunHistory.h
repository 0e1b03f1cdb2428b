#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessivarne {

// One completed tick, as the window stores it.
struct RunPoint {
    double t = 0;    // stationary time, s
    double v = 0;    // velocity, km/s
    double m = 0;    // inertial mass, kg (the rest mass before the first tick)
    double L = 0;    // length seen from the stationary system, m (L0 before the first tick)
    double tau = 0;  // time on board, s
    // The tick's texts as the headless runner prints its row (see
    // simulation/RunTable.h), for the points a history keeps; before the
    // first tick the mass and the length are the inputs, written as a tick
    // writes its values. Empty for a point read for drawing only.
    std::string row;
};

// What a run was started with.
struct RunInputs {
    double force = 0;     // N
    double restMass = 0;  // kg
    double length = 0;    // m
};

// The tick the store shows, read from its texts, without its row. Before the
// first tick the mass and the length are the inputs, as the displays show
// them. A text that does not read gives NaN.
RunPoint readPoint(const FieldStore& store);
RunInputs readInputs(const FieldStore& store);

// The run so far, for the chart: a bounded record of its ticks.
//
// It keeps every tick whose stationary time is a multiple of its stride,
// starting with a stride of 1. When it is full, it drops every second point
// and doubles the stride, so however long the run, it holds between half its
// capacity and its capacity of evenly spaced ticks: its points take their
// room once, and their texts (about a hundred bytes each) no more than the
// capacity's worth. Where a run stops on a tick that the stride does not
// keep, it also holds that tick, until the run goes on.
//
// The window tells it what happens: each tick completed, the end of a run,
// and each control state shown. It records while a run is on, from the
// Running that starts it to the Paused or the end that stops it; a resumed
// run goes on where it stopped; Idle (the Initialize operation) forgets the
// run; the credits add nothing.
class RunHistory {
public:
    static constexpr std::size_t defaultCapacity = 2048;

    // capacity is rounded up to an even number of at least 2.
    explicit RunHistory(std::size_t capacity = defaultCapacity);

    // A tick of a run has completed: the store shows it.
    void tickCompleted(const FieldStore& store)
    {
        if (m_recording)
            record(store);
    }
    // The run ends in the tick after the one the store shows (see
    // ControlHost::runEnding): the run stops there.
    void runEnding(const FieldStore& store) { stop(store); }
    void stateShown(ControlState state, const FieldStore& store);

    // Keeps the tick the store shows, if it is new and falls on the stride.
    // Cheap for the ticks it does not keep: a short text read.
    void record(const FieldStore& store);
    void clear();

    const std::vector<RunPoint>& points() const { return m_points; }
    // The tick where the run paused or ended, when the stride did not keep
    // it; null while a run goes on and when it stopped on a kept tick.
    const RunPoint* stopPoint() const { return m_stopped ? &m_stop : nullptr; }
    // The rows of the run's table: the points, then the stop point if any.
    std::size_t rowCount() const { return m_points.size() + (m_stopped ? 1 : 0); }
    const RunPoint& row(std::size_t i) const { return i < m_points.size() ? m_points[i] : m_stop; }
    // The inputs of the run, read when its first tick was recorded.
    const RunInputs& inputs() const { return m_inputs; }
    std::size_t capacity() const { return m_capacity; }
    // Ticks between two kept points.
    std::int64_t stride() const { return m_stride; }
    // The latest tick seen, kept or not; -1 when there is none.
    std::int64_t lastTick() const { return m_lastTick; }
    bool recording() const { return m_recording; }
    // Changes whenever the history is cleared: a new run begins.
    std::uint64_t generation() const { return m_generation; }

private:
    void thin();
    // Recording stops at the tick the store shows: the stop point, if the
    // stride left it out.
    void stop(const FieldStore& store);

    std::size_t m_capacity;
    std::vector<RunPoint> m_points;
    RunPoint m_stop;
    bool m_stopped = false;
    RunInputs m_inputs;
    std::int64_t m_stride = 1;
    std::int64_t m_lastTick = -1;
    std::uint64_t m_generation = 0;
    bool m_recording = false;
};

// The history's rows (see RunHistory::row) as the headless runner prints
// them: the header line, then a line per row, each ended by a newline.
std::string runTableText(const RunHistory& history);

}  // namespace tessivarne
