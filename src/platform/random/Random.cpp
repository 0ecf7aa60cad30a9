#include "platform/random/Random.h"

#include <random>

namespace platform {

namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 source{std::random_device{}()};
    return source;
}

}  // namespace

double Random::next() {
    // The top 53 bits scaled by 2^-53: every double of [0, 1) on that grid, equally likely.
    constexpr double kScale = 1.0 / static_cast<double>(uint64_t{1} << 53);
    return static_cast<double>(engine()() >> 11) * kScale;
}

void Random::seed(uint64_t seed) {
    engine().seed(seed);
}

}  // namespace platform
