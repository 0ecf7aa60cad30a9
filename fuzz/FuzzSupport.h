#pragma once

// What every fuzz target shares: the input as text and the check whose failure is a finding.
// Targets that need several texts cut them with FuzzedDataProvider::ConsumeRandomLengthString:
// each text ends at a backslash followed by any other byte ("\\" stands for one backslash), so
// a hand-written seed reads "alice\|secret\|...".
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zado::fuzz {

inline std::string_view inputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken property: the fuzzer records the input that led here.
inline void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace zado::fuzz
