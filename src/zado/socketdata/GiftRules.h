#pragma once

#include <cstdint>
#include <string_view>

namespace zado::socketdata {

// When a gift may be given, and which gift ids from the server name an animation to fetch.
class GiftRules {
public:
    static constexpr std::string_view CHOOSE_SEATED_PLAYER = "请选择座位上的一个玩家";
    static constexpr std::string_view CHOOSE_GIFT = "请选择要赠送的礼物";

    enum class Decision { Send, ChooseSeatedPlayer, ChooseGift };

    static Decision decide(bool chosenSeatHasPlayer, std::int64_t giftId);
    // A gift id that becomes part of a download path and a store name: decimal digits only.
    static bool isGiftId(std::string_view text);
};

}  // namespace zado::socketdata
