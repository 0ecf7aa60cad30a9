#pragma once

#include <string_view>

namespace zado::util {

// What an edition key (ApplicationConst::SDK_PLATFORM_TYPE) says about the login road.
class EditionKey {
public:
    // The empty key and "quorvpay" log in with the game's own accounts.
    static bool isOwnAccount(std::string_view key) { return key.empty() || key == "quorvpay"; }
    // "ostrel", "palvex", "fenwassvs", "rundo" and "jy" log in through a channel utility.
    static bool isChannel(std::string_view key) {
        return key == "ostrel" || key == "palvex" || key == "fenwassvs" || key == "rundo" ||
               key == "jy";
    }
};

}  // namespace zado::util
