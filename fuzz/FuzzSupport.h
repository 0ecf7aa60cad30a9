#pragma once

// What every fuzz target shares: the input as text, its cutting into field texts, and the
// check whose failure is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Field texts cut from the front of the input: each one ends at a backslash followed by any
// other byte ("\\" stands for one backslash), so a seed reads "alice\|secret\|...".
inline std::vector<std::string> fieldTexts(FuzzedDataProvider& input, std::size_t count) {
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        texts.push_back(input.ConsumeRandomLengthString());
    }
    return texts;
}

}  // namespace zado::fuzz
