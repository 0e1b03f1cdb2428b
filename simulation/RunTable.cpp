/*
 * Turns the store's current tick into a tab-separated line and picks single columns out of such a
 * line again.
 */
#include "simulation/RunTable.h"

namespace tessivarne {

RunRowTexts runRowTexts(const FieldStore& store)
{
    return {store.text(Field::StationaryClock), store.text(Field::Acceleration),
            store.text(Field::VelocitySum),     store.text(Field::Velocity),
            store.text(Field::InertialMass),    store.text(Field::Length),
            store.text(Field::TimeOnBoard)};
}

void appendRunRow(std::string& line, const RunRowTexts& row)
{
    line.append(row.t);
    for (std::string_view column : {row.a, row.sum, row.v, row.m, row.L, row.tau}) {
        line.push_back('\t');
        line.append(column);
    }
}

std::string_view runRowColumn(std::string_view row, RunColumn column)
{
    // Each pass drops one column and its tab: for sum, number 2, "5\t50\t250" shrinks to
    // "50\t250", then "250".
    for (int skip = static_cast<int>(column); skip > 0; --skip) {
        const std::size_t tab = row.find('\t');
        if (tab == std::string_view::npos)
            return {};
        row.remove_prefix(tab + 1);
    }
    // In the last column no tab is found, and substr with npos takes the rest.
    return row.substr(0, row.find('\t'));
}

}  // namespace tessivarne
