#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace loader::module {

// The SHA-256 of a module's bytes, by OpenSSL, which uses the processor's SHA instructions where
// it has them: hashing is the whole cost of checking a large module.
class PayloadHash {
public:
    static constexpr std::size_t kBytes = 32;
    using Digest = std::array<uint8_t, kBytes>;

    static Digest of(std::span<const uint8_t> bytes);
};

}  // namespace loader::module
