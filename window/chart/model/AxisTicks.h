#pragma once

#include <string>
#include <vector>

namespace tessivarne {

// A labelled mark on a chart's axis.
struct AxisTick {
    double position = 0;  // where on the axis, in the axis's own units
    std::string label;    // the value, written in the current locale
    bool operator==(const AxisTick&) const = default;
};

// Marks at round values (1, 2 or 5 times a power of ten apart) from lo to hi
// inclusive, at most maxTicks of them (at least 2). The labels carry the
// locale's decimal separator and no grouping, as the window writes numbers.
std::vector<AxisTick> linearTicks(double lo, double hi, int maxTicks);

// Marks for a logarithmic axis that shows log10 of the value: every power of
// ten from lo to hi (every second, fifth... when there would be more than
// maxTicks), and the 2s and 5s between them when the axis spans less than
// three powers of ten. lo and hi are values (above 0), the positions their
// log10.
std::vector<AxisTick> logTicks(double lo, double hi, int maxTicks);

// The power of ten at or above x, at least `least` (a power of ten).
double decadeAbove(double x, double least);

// The round value (1, 2 or 5 times a power of ten) at or above x, at least
// `least` (a round value).
double roundAbove(double x, double least);

}  // namespace tessivarne
