#include "window/chart/model/RunHistory.h"

#include "simulation/RunTable.h"

#include <cmath>

namespace tessivarne {

namespace {

// The stationary clock counts whole seconds; a double holds them exactly up
// to 2^53.
constexpr double largestTick = 9007199254740992.0;

// The tick the store shows, with its row.
RunPoint pointWithRow(const FieldStore& store)
{
    RunPoint p = readPoint(store);
    RunRowTexts texts = runRowTexts(store);
    // At rest before the first tick, the inertial mass and the length are
    // "0" in the store; the row shows the rest mass and the proper length.
    std::string restMass;
    std::string restLength;
    if (storedNumber(store, Field::InertialMass) == 0 && std::isfinite(p.m) && std::isfinite(p.L)) {
        restMass = WriteNumber(p.m);
        restLength = WriteNumber(p.L);
        texts.m = restMass;
        texts.L = restLength;
    }
    appendRunRow(p.row, texts);
    return p;
}

}  // namespace

RunPoint readPoint(const FieldStore& store)
{
    RunPoint p;
    p.t = storedNumber(store, Field::StationaryClock);
    p.v = storedNumber(store, Field::Velocity);
    p.tau = storedNumber(store, Field::TimeOnBoard);
    // The inertial mass is "0" until a tick has computed one, and so is the
    // length: the body is then at rest, with its rest mass and length.
    const double m = storedNumber(store, Field::InertialMass);
    const bool ticked = m != 0;
    p.m = ticked ? m : storedNumber(store, Field::RestMass);
    p.L = ticked ? storedNumber(store, Field::Length) : storedNumber(store, Field::ProperLength);
    return p;
}

RunInputs readInputs(const FieldStore& store)
{
    return {storedNumber(store, Field::Force), storedNumber(store, Field::RestMass),
            storedNumber(store, Field::ProperLength)};
}

std::string runTableText(const RunHistory& history)
{
    std::string text(runTableHeader);
    text.push_back('\n');
    for (std::size_t i = 0; i < history.rowCount(); ++i) {
        text.append(history.row(i).row);
        text.push_back('\n');
    }
    return text;
}

RunHistory::RunHistory(std::size_t capacity) : m_capacity(capacity < 2 ? 2 : capacity + capacity % 2)
{
    m_points.reserve(m_capacity);
}

void RunHistory::stateShown(ControlState state, const FieldStore& store)
{
    switch (state) {
    case ControlState::Running:
        // The state before the first tick: the rest state of a new run, or
        // where a paused run stopped (already seen, so nothing new). The
        // run goes on past its stop.
        m_recording = true;
        m_stopped = false;
        record(store);
        break;
    case ControlState::Paused:
        stop(store);
        break;
    case ControlState::Ended:
        // It stopped when the run was ending, before the ending tick wrote
        // over the store's acceleration and sum.
        m_recording = false;
        break;
    case ControlState::Idle:
        clear();
        m_recording = false;
        break;
    case ControlState::CreditsRunning:
    case ControlState::CreditsShown:
        // The credits type into the displays; they are not a run.
        m_recording = false;
        break;
    }
}

void RunHistory::record(const FieldStore& store)
{
    const double t = storedNumber(store, Field::StationaryClock);
    if (!(t >= 0 && t <= largestTick))
        return;
    const auto tick = static_cast<std::int64_t>(t);
    if (tick == m_lastTick)
        return;
    m_lastTick = tick;
    if (m_points.empty())
        m_inputs = readInputs(store);
    else if (tick <= m_points.back().t)
        return;  // the clock only goes forward within a run
    if (tick % m_stride != 0)
        return;
    m_points.push_back(pointWithRow(store));
    while (m_points.size() >= m_capacity)
        thin();
}

void RunHistory::stop(const FieldStore& store)
{
    m_recording = false;
    // The latest tick seen, when the stride left it out (or a thinning
    // dropped it).
    m_stopped = !m_points.empty() && m_lastTick > m_points.back().t;
    if (m_stopped)
        m_stop = pointWithRow(store);
}

void RunHistory::thin()
{
    // Keep the points on the doubled stride. From a full record of
    // consecutive multiples of the stride from 0, that is every second one.
    m_stride *= 2;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (static_cast<std::int64_t>(m_points[i].t) % m_stride != 0)
            continue;
        if (kept != i)
            m_points[kept] = std::move(m_points[i]);
        ++kept;
    }
    m_points.resize(kept);
}

void RunHistory::clear()
{
    m_points.clear();
    m_stopped = false;
    m_inputs = {};
    m_stride = 1;
    m_lastTick = -1;
    ++m_generation;
}

}  // namespace tessivarne
