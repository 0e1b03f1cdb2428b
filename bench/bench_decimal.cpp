#include "numbers/Decimal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

using tessivarne::Decimal;

namespace {

// Accumulator and increment texts as the simulation writes them: the
// accumulator with every digit the sum kept, the increment as the number
// writer gives it (15 significant digits, exponent form for small steps).
struct Tick {
    std::string_view accumulator;
    std::string_view increment;
};

constexpr std::array<Tick, 6> benchTicks = {{
    {"149999.123456789012345678901", "0.0499999999999999"},
    {"149999.173456789012345578901", "5.12345678901234E-06"},
    {"299792.457999999999999999999", "0.00124999999999999"},
    {"0.9999999999999999123456789012", "1.5E-07"},
    {"12.3456789012345678901234567", "-0.0312500000000001"},
    {"-1783.99999999999999999999999", "4.94065645841247E-05"},
}};

Decimal parsed(std::string_view text)
{
    const auto d = Decimal::parse(text, ".");
    if (!d)
        std::abort();
    return *d;
}

// What one simulation tick does: read both texts, add, write the sum.
void BM_Tick(benchmark::State& state)
{
    std::string out;
    out.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const Tick& tick = benchTicks[i];
        i = i + 1 == benchTicks.size() ? 0 : i + 1;
        const auto a = Decimal::parse(tick.accumulator, ".");
        const auto b = Decimal::parse(tick.increment, ".");
        const auto sum = Decimal::add(*a, *b);
        sum->toText(".", out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Tick);

// Both texts read and added in one call, as AddDecimal does it, and the sum
// written, for each tick in turn.
void sumsOf(benchmark::State& state, std::span<const Tick> ticks)
{
    std::string out;
    out.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const Tick& tick = ticks[i];
        i = i + 1 == ticks.size() ? 0 : i + 1;
        const auto sum = Decimal::sumOf(tick.accumulator, tick.increment, ".");
        sum->toText(".", out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// The simulation's ticks.
void BM_TickSumOf(benchmark::State& state)
{
    sumsOf(state, benchTicks);
}
BENCHMARK(BM_TickSumOf);

// Texts the type cannot hold exactly (more than 28 places, more than 29
// digits, operands far apart), added digit by digit and rounded once.
void BM_SumOfInexactTexts(benchmark::State& state)
{
    static constexpr std::array<Tick, 4> inexact = {{
        {"8", "9.41111477901476E-22"},
        {"299990.1234567890123456789012", "1.23456789012345E-25"},
        {"79228162514264337593543950334.5", "1E-1000"},
        {"0.10000000000000000000000000015", "-0.00000000000000000000000000000001"},
    }};
    sumsOf(state, inexact);
}
BENCHMARK(BM_SumOfInexactTexts);

// The same, with the written sum read back as the next tick's accumulator.
void BM_TickChained(benchmark::State& state)
{
    std::string accumulator = "149999.123456789012345678901";
    accumulator.reserve(64);
    std::string out;
    out.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto a = Decimal::parse(accumulator, ".");
        const auto b = Decimal::parse(benchTicks[i].increment, ".");
        i = i + 1 == benchTicks.size() ? 0 : i + 1;
        const auto sum = Decimal::add(*a, *b);
        sum->toText(".", out);
        accumulator.swap(out);
        benchmark::DoNotOptimize(accumulator.data());
    }
}
BENCHMARK(BM_TickChained);

void BM_ParseAccumulator(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        auto d = Decimal::parse(benchTicks[i].accumulator, ".");
        i = i + 1 == benchTicks.size() ? 0 : i + 1;
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ParseAccumulator);

void BM_ParseIncrement(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        auto d = Decimal::parse(benchTicks[i].increment, ".");
        i = i + 1 == benchTicks.size() ? 0 : i + 1;
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ParseIncrement);

void BM_Add(benchmark::State& state)
{
    std::array<Decimal, benchTicks.size()> a, b;
    for (std::size_t k = 0; k < benchTicks.size(); ++k) {
        a[k] = parsed(benchTicks[k].accumulator);
        b[k] = parsed(benchTicks[k].increment);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i]);
        auto sum = Decimal::add(a[i], b[i]);
        i = i + 1 == benchTicks.size() ? 0 : i + 1;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Add);

// Sums that need more than 29 digits and are rounded: worked out on their
// digits.
void BM_AddRounding(benchmark::State& state)
{
    const std::array<Decimal, 3> a = {parsed("79228162514264337593543950334"),
                                      parsed("7.9228162514264337593543950335"),
                                      parsed("299792.4579999999999999999999")};
    const std::array<Decimal, 3> b = {parsed("0.5000000000000000000000000001"),
                                      parsed("0.0000000000000000000000000001"), parsed("0.0499999999999999")};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i]);
        auto sum = Decimal::add(a[i], b[i]);
        i = i + 1 == a.size() ? 0 : i + 1;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AddRounding);

void BM_ToText(benchmark::State& state)
{
    std::array<Decimal, benchTicks.size()> values;
    for (std::size_t k = 0; k < benchTicks.size(); ++k)
        values[k] = parsed(benchTicks[k].accumulator);
    std::string out;
    out.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values[i]);
        values[i].toText(".", out);
        i = i + 1 == benchTicks.size() ? 0 : i + 1;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToText);

}  // namespace

BENCHMARK_MAIN();
