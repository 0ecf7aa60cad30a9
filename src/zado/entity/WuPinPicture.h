#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zado::entity {

// Where the picture of an outfit item lives: the file is the item type word, the body model
// and the item number one after another, then ".png" (yifu012.png), under the content
// server's item picture folder, and stored on the device under "WuPin_" and the file name.
// The wardrobe's and the shop's cells name pictures alike, so either serves the other's store.
struct WuPinPicture {
    std::string url;
    std::string storeName;

    // Nothing unless the type word is one of the sixteen item types: any other text from the
    // server would reach an address and a store name.
    static std::optional<WuPinPicture> of(std::string_view cdnUrl, std::string_view itemType,
                                          int yuanXing, int itemNumber);
};

}  // namespace zado::entity
