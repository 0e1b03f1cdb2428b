// The number texts written and read on every simulation tick: 15 significant
// digits for each stored number, 12 or 13 places for the displays, and the
// current locale looked up for each. snprintf and strtod run beside them for
// scale.
//
// The double arguments come through a volatile variable: benchmark's
// DoNotOptimize on a double is miscompiled by GCC (its "+m,r" constraint can
// hand the function a garbage value).

#include "numbers/DisplayNumbers.h"
#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace tessivarne;

namespace {

const double typicalValues[] = {0.0499999999999999, 4.00000000012345, 149999.123456789, 1234567.0,
                                0.799999999};

NumberLocale german()
{
    NumberLocale locale;
    numberLocaleNamed("de_DE", locale);
    return locale;
}

void setTypicalLabel(benchmark::State& state, double x)
{
    char label[64];
    std::snprintf(label, sizeof label, "%.15g", x);
    state.SetLabel(label);
}

void BM_FormatSignificant(benchmark::State& state)
{
    const NumberLocale locale = german();
    const double x = typicalValues[state.range(0)];
    volatile double source = x;  // read anew each time; see the note at the top
    std::string out;
    out.reserve(numberTextCapacity);
    for (auto _ : state) {
        const double v = source;
        formatSignificant(v, 15, locale, out);
        benchmark::DoNotOptimize(out.data());
    }
    setTypicalLabel(state, x);
}
BENCHMARK(BM_FormatSignificant)->DenseRange(0, 4);

// Many different values in turn, so that branches on the value are not
// learnt: magnitudes from 1e-6 to 1e9, with 1 to 15 significant digits.
std::vector<double> assortedValues()
{
    std::mt19937_64 rng(42);
    std::vector<double> values(4096);
    for (double& v : values) {
        const double mantissa = std::uniform_real_distribution<double>(1.0, 10.0)(rng);
        const int digits = std::uniform_int_distribution<int>(1, 15)(rng);
        const double scale = std::pow(10.0, digits - 1);
        const double rounded = std::round(mantissa * scale) / scale;  // short decimals too
        v = rounded * std::pow(10.0, std::uniform_int_distribution<int>(-6, 9)(rng));
    }
    return values;
}

void BM_FormatSignificantAssorted(benchmark::State& state)
{
    const NumberLocale locale = german();
    const std::vector<double> values = assortedValues();
    std::string out;
    out.reserve(numberTextCapacity);
    size_t i = 0;
    for (auto _ : state) {
        formatSignificant(values[i++ & 4095], 15, locale, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FormatSignificantAssorted);

// Very small and very large magnitudes, which are written with an exponent.
void BM_FormatSignificantFallback(benchmark::State& state)
{
    const NumberLocale locale = german();
    const double x = state.range(0) == 0 ? 1.2345678901234567e-200 : 6.02214076e300;
    volatile double source = x;  // read anew each time; see the note at the top
    std::string out;
    out.reserve(numberTextCapacity);
    for (auto _ : state) {
        const double v = source;
        formatSignificant(v, 15, locale, out);
        benchmark::DoNotOptimize(out.data());
    }
    setTypicalLabel(state, x);
}
BENCHMARK(BM_FormatSignificantFallback)->DenseRange(0, 1);

void BM_SnprintfG(benchmark::State& state)
{
    const double x = typicalValues[state.range(0)];
    volatile double source = x;
    char text[64];
    for (auto _ : state) {
        const double v = source;
        std::snprintf(text, sizeof text, "%.15G", v);
        benchmark::DoNotOptimize(text);
    }
    setTypicalLabel(state, x);
}
BENCHMARK(BM_SnprintfG)->DenseRange(0, 4);

const char* const sampleTexts[] = {"0,8",
                                   "0,0499999999999999",
                                   "149999,123456789",
                                   "1234567",
                                   "1,5E-07",
                                   "1,23456789012345678901234567890",
                                   "2,2250738585072014E-308",
                                   "299990,1234567890123456789012"};

void BM_ParseNumber(benchmark::State& state)
{
    const NumberLocale locale = german();
    const std::string text = sampleTexts[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(parseNumber(text, locale));
    }
    state.SetLabel(text);
}
BENCHMARK(BM_ParseNumber)->DenseRange(0, static_cast<int>(std::size(sampleTexts)) - 1);

void BM_ParseLongNumber(benchmark::State& state)
{
    const NumberLocale locale = german();
    const std::string text = "0," + std::string(static_cast<size_t>(state.range(0)) - 2, '3');
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(parseNumber(text, locale));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseLongNumber)->Arg(100)->Arg(10000);

void BM_Strtod(benchmark::State& state)
{
    std::string text = sampleTexts[state.range(0)];
    for (char& c : text)
        c = c == ',' ? '.' : c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    }
    state.SetLabel(text);
}
BENCHMARK(BM_Strtod)->DenseRange(0, static_cast<int>(std::size(sampleTexts)) - 1);

// A stored text on a display of twelve places: the short texts of the
// number writer, and the velocity accumulator's long ones, whose own digits
// are rounded.
void BM_FormatDisplay(benchmark::State& state)
{
    const NumberLocale locale = german();
    const std::string text = sampleTexts[state.range(0)];
    std::string out;
    out.reserve(numberTextCapacity);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        formatPlaces(text, 12, locale, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(text);
}
BENCHMARK(BM_FormatDisplay)->DenseRange(0, static_cast<int>(std::size(sampleTexts)) - 1);

void BM_CurrentLocale(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberLocale::current().decimalSeparator.data());
}
BENCHMARK(BM_CurrentLocale);

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
