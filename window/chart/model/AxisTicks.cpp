#include "window/chart/model/AxisTicks.h"

#include "simulation/NumberText.h"

#include <algorithm>
#include <cmath>

namespace tessivarne {

namespace {

// The round value (1, 2 or 5 times a power of ten) at or above x > 0.
double roundUp(double x)
{
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    for (double f : {1.0, 2.0, 5.0}) {
        if (f * decade >= x * (1 - 1e-12))
            return f * decade;
    }
    return 10 * decade;
}

}  // namespace

std::vector<AxisTick> linearTicks(double lo, double hi, int maxTicks)
{
    std::vector<AxisTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return ticks;
    maxTicks = std::max(maxTicks, 2);
    // The round step that fits the span into at most maxTicks - 1 intervals.
    const double step = roundUp((hi - lo) / (maxTicks - 1));
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    // Labels are written as the window stores numbers, with 15 significant
    // digits: a value computed as i·step, which a double holds only nearly
    // (0.6000000000000001), is written as the round number it stands for.
    for (double i = first; i <= last; ++i)
        ticks.push_back({i * step, WriteNumber(i * step)});
    return ticks;
}

std::vector<AxisTick> logTicks(double lo, double hi, int maxTicks)
{
    std::vector<AxisTick> ticks;
    if (!(lo > 0) || !(hi > lo) || !std::isfinite(hi))
        return ticks;
    maxTicks = std::max(maxTicks, 2);
    const double first = std::ceil(std::log10(lo) - 1e-9);
    const double last = std::floor(std::log10(hi) + 1e-9);
    const double decades = last - first;
    const bool withSteps = std::log10(hi / lo) < 3;
    const double every = std::max(1.0, std::ceil((decades + 1) / maxTicks));
    const auto add = [&](double value) {
        if (value >= lo * (1 - 1e-12) && value <= hi * (1 + 1e-12))
            ticks.push_back({std::log10(value), WriteNumber(value)});
    };
    for (double e = first - 1; e <= last; ++e) {
        const double decade = std::pow(10.0, e);
        if (e >= first && std::fmod(e - first, every) == 0)
            add(decade);
        if (withSteps) {
            add(2 * decade);
            add(5 * decade);
        }
    }
    std::sort(ticks.begin(), ticks.end(),
              [](const AxisTick& a, const AxisTick& b) { return a.position < b.position; });
    return ticks;
}

double decadeAbove(double x, double least)
{
    if (!(x > least) || !std::isfinite(x))
        return least;
    const double decade = std::pow(10.0, std::ceil(std::log10(x) - 1e-12));
    return std::max(decade, least);
}

double roundAbove(double x, double least)
{
    if (!(x > least) || !std::isfinite(x))
        return least;
    return roundUp(x);
}

}  // namespace tessivarne
