#pragma once

#include <cstdint>

namespace platform {

// The process's one source of random numbers. Seeded from the system at start; tests seed it
// to get a repeatable sequence.
class Random {
public:
    // A number in [0, 1), never 1.
    static double next();
    static void seed(uint64_t seed);
};

}  // namespace platform
