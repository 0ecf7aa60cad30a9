/*
 * Packs a one-picture animation in memory and turns bytes into a string, so that tests can put a
 * decodable part into the store or send it as a response body.
 */
#pragma once

#include <string>

#include "platform/anim/AnimationPacker.h"
#include "platform/bytes/Bytes.h"
#include "platform/picture/CraftedPictures.h"

namespace killrw::testing {

// A part file of one 8 x 8 frame.
inline platform::Bytes partFile() {
    std::string why;
    const auto packed = platform::anim::AnimationPacker::pack(
        R"(<animation root="part"><symbol id="part" frames="1">)"
        R"(<frame n="1" picture="part/1.png" x="0" y="0"/></symbol></animation>)",
        [](const std::string&) { return std::optional<std::vector<uint8_t>>(crafted::png(8, 8)); },
        why);
    // A failed pack comes back as empty bytes.
    return packed.value_or(platform::Bytes{});
}

inline std::string text(const platform::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace killrw::testing
