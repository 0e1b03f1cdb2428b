#pragma once

#include "simulation/FieldStore.h"

#include <string>
#include <string_view>

namespace tessivarne {

// A run as a table of texts, one row per tick, as the headless runner prints
// it and the chart window saves it: tab-separated columns, the texts exactly
// as the store holds them.

// The header line, without its line end.
inline constexpr std::string_view runTableHeader = "t\ta\tv_sum\tv\tm\tL\ttau";

// The texts of one row, in the order of the header: the stationary time,
// the acceleration, the velocity accumulator and the velocity, the inertial
// mass, the length seen from the stationary system, the time on board.
struct RunRowTexts {
    std::string_view t;
    std::string_view a;
    std::string_view sum;
    std::string_view v;
    std::string_view m;
    std::string_view L;
    std::string_view tau;
};

// The row of the tick the store shows. The texts are the store's own, valid
// until it changes them.
RunRowTexts runRowTexts(const FieldStore& store);

// Appends the row's texts to line, tab-separated, without a line end.
void appendRunRow(std::string& line, const RunRowTexts& row);

// The columns of a row, in the order of the header.
enum class RunColumn { t, a, sum, v, m, L, tau };

// One column's text of a row that appendRunRow wrote; empty when the row
// has fewer columns.
std::string_view runRowColumn(std::string_view row, RunColumn column);

}  // namespace tessivarne
