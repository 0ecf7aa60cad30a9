// A server flooding distinct filter ids, beside a bare hash set that forgets everything every
// 100 ids: the filter's cost per message and its memory must not grow with the flood.
// Run: build/bench_duplicatefilter
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "zado/userplayer/DuplicateFilter.h"

namespace {

std::string filterId(std::int64_t n) {
    return "flt" + std::to_string(n);
}

double peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void BM_FilterFlood(benchmark::State& state) {
    const std::int64_t flood = state.range(0);
    for (auto _ : state) {
        zado::userplayer::DuplicateFilter filter;
        for (std::int64_t n = 0; n < flood; ++n) {
            benchmark::DoNotOptimize(filter.checkFilter(filterId(n)));
        }
    }
    state.SetItemsProcessed(state.iterations() * flood);
    state.counters["peakRssKiB"] = peakRssKiB();
}

void BM_BareHashSetFlood(benchmark::State& state) {
    const std::int64_t flood = state.range(0);
    for (auto _ : state) {
        std::unordered_set<std::string> seen;
        for (std::int64_t n = 0; n < flood; ++n) {
            if (seen.size() == zado::userplayer::DuplicateFilter::CAPACITY) {
                seen.clear();
            }
            benchmark::DoNotOptimize(seen.insert(filterId(n)).second);
        }
    }
    state.SetItemsProcessed(state.iterations() * flood);
    state.counters["peakRssKiB"] = peakRssKiB();
}

BENCHMARK(BM_BareHashSetFlood)->Arg(1000)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FilterFlood)->Arg(1000)->Arg(1000000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
