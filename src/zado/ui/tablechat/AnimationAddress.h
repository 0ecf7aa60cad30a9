#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zado::ui::tablechat {

// Where a gift's or an emote's animation file is on the content server and in the device's
// stores. Gift ids and emote codes come from the server, so each is checked before it becomes
// part of an address or a store name: a gift id must read as a whole number above 0 that fits
// 32 bits (written back in plain digits), an emote code must be one of the 24 known ones.
struct AnimationAddress {
    std::string url;
    std::string storeName;

    static std::optional<AnimationAddress> present(const std::string& cdnUrl, int32_t presentId);
    static std::optional<AnimationAddress> present(const std::string& cdnUrl,
                                                   std::string_view presentId);
    static std::optional<AnimationAddress> emote(const std::string& cdnUrl, std::string_view code);
};

}  // namespace zado::ui::tablechat
