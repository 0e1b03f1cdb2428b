// What the look at the session and accessibility buses costs the window's
// start, where they answer: run it on a private desktop with its buses,
//
//   tests/session.sh --a11y build/bench/bench_busprobe
//
// and without (tests/session.sh build/bench/bench_busprobe), where no bus is
// named and the probe asks nothing.

#include "platform/BusProbe.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace tessivarne;

namespace {

void BM_BusProbe(benchmark::State& state)
{
    int answered = 0;
    for (auto _ : state) {
        const BusProbe probe(std::chrono::seconds(2), true);
        answered = int(probe.findings().session == BusReply::Answered)
            + int(probe.findings().accessibility == BusReply::Answered);
    }
    state.counters["buses answered"] = answered;
}
BENCHMARK(BM_BusProbe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
