/*
 * Checks the seat before the gift, so a player who has chosen neither is asked for the seat first.
 */
#include "zado/socketdata/GiftRules.h"

#include <algorithm>

namespace zado::socketdata {

GiftRules::Decision GiftRules::decide(bool chosenSeatHasPlayer, std::int64_t giftId) {
    if (!chosenSeatHasPlayer) {
        return Decision::ChooseSeatedPlayer;
    }
    return giftId > 0 ? Decision::Send : Decision::ChooseGift;
}

bool GiftRules::isGiftId(std::string_view text) {
    // Eighteen digits always fit a signed 64-bit integer, whose largest value has nineteen.
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace zado::socketdata
