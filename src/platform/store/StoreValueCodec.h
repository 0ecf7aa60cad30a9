#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/StoreValue.h"

namespace platform {

// The bytes a StoreValue is kept as on disk: a tag byte, then the payload (lengths and counts
// as 32-bit little-endian, numbers as their IEEE bit pattern, so NaN comes back as stored).
// Decoding checks every length and bounds the nesting, so damaged bytes give nothing back
// rather than a wrong value.
class StoreValueCodec {
public:
    static constexpr int kMaxDepth = 64;

    // Nothing for a value nested deeper than kMaxDepth, which could not be read back.
    static std::optional<std::string> encode(const StoreValue& value);
    static std::optional<StoreValue> decode(std::string_view bytes);
};

}  // namespace platform
