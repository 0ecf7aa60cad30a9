#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

// The process's resident memory now and at its peak, in megabytes, as counters of the benchmark
// that ends.
inline void countMemory(benchmark::State& state) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kilobytes) {
            state.counters["peak_rss_mb"] = kilobytes / 1024;
        } else if (key == "VmRSS:" && status >> kilobytes) {
            state.counters["rss_mb"] = kilobytes / 1024;
        }
    }
}
