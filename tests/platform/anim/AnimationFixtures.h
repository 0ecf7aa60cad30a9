#pragma once

// Animation files built in memory for the tests of the reader and the clips.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationFormat.h"
#include "platform/anim/ZipWriter.h"

namespace animfixtures {

using Bytes = std::vector<uint8_t>;

inline Bytes textBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A container holding the manifest text and the given entries.
inline Bytes container(const std::string& manifest,
                       std::vector<std::pair<std::string, Bytes>> entries = {}) {
    platform::anim::ZipWriter writer;
    writer.add(std::string(platform::anim::kManifestEntry), textBytes(manifest));
    for (auto& [name, bytes] : entries) {
        writer.add(std::move(name), std::move(bytes));
    }
    std::string why;
    auto bytes = writer.finish(why);
    EXPECT_TRUE(bytes) << why;
    return bytes.value_or(Bytes{});
}

// A manifest of one root symbol "main" with the given body.
inline std::string oneSymbol(int frames, const std::string& body) {
    return "<animation root=\"main\"><symbol id=\"main\" frames=\"" + std::to_string(frames) +
           "\">" + body + "</symbol></animation>";
}

}  // namespace animfixtures
