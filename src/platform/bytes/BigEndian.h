#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bytes/Bytes.h"

namespace platform {

// Unsigned numbers of one to four bytes, most significant byte first, as network protocols
// write them. The caller makes sure the bytes are there.
inline uint32_t readBigEndian(std::span<const uint8_t> bytes, std::size_t at, std::size_t count) {
    uint32_t value = 0;
    for (std::size_t index = 0; index < count; ++index) {
        value = value << 8 | bytes[at + index];
    }
    return value;
}

inline void appendBigEndian(Bytes& bytes, uint32_t value, std::size_t count) {
    for (std::size_t index = count; index > 0; --index) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * (index - 1))));
    }
}

}  // namespace platform
