/*
 * Turns numbers and codes into symbol names, either by placing a checked value in a fixed pattern
 * or by indexing a table. Values below a family's range give empty text, while line counts and
 * grades above it share the top member. Both role functions use one lookup and differ in suffix
 * alone.
 */
#include "zado/res/SymbolNames.h"

#include <array>

namespace zado::res {

namespace {
constexpr int kSeats = 16;
constexpr int kBubbles = 5;
// The position is the role card's digit, so reordering the entries changes which icon a card
// shows.
constexpr std::array<std::string_view, 5> kRoles{"PingMing", "ShaShou", "JingCha", "YiSheng",
                                                 "JuJiShou"};

// The role's name for a card "0" to "4"; empty for any other card.
std::string_view roleWord(std::string_view roleCard) {
    // The size test comes first, so an empty card is never indexed; with five roles the first
    // refused digit is '5'.
    if (roleCard.size() != 1 || roleCard[0] < '0' ||
        roleCard[0] >= static_cast<char>('0' + kRoles.size())) {
        return {};
    }
    return kRoles[roleCard[0] - '0'];
}

std::string roleSymbol(std::string_view roleCard, std::string_view suffix) {
    const auto role = roleWord(roleCard);
    // An unknown card must not yield the bare suffix, which would name no role.
    return role.empty() ? std::string{} : std::string(role) + std::string(suffix);
}
}  // namespace

std::string SymbolNames::chairNumber(int seatIndex) {
    if (seatIndex < 0 || seatIndex >= kSeats) {
        return {};
    }
    return "ChairNum" + std::to_string(seatIndex + 1) + "Pic";
}

std::string SymbolNames::timerGlyph(std::string_view text) {
    if (text == "-1") {
        return "TimerNumPic";
    }
    // Takes a single character: "7" gives "TimerNum7Pic", while "10" gives empty text.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        return "TimerNum" + std::string(text) + "Pic";
    }
    return {};
}

std::string SymbolNames::chatBubble(int lineCount) {
    if (lineCount < 1) {
        return {};
    }
    return "ChatPopBGPic" + std::to_string(lineCount < kBubbles ? lineCount : kBubbles);
}

std::string SymbolNames::gradeIcon(int grade) {
    constexpr std::array<std::string_view, 6> kTiers{"StarPic",   "MoonPic",  "SunPic",
                                                     "SupSunPic", "TaiJiPic", "ZuanShiPic"};
    constexpr int kGradesPerTier = 5;
    if (grade < 1) {
        return {};
    }
    // Grades count from 1, hence the subtraction: 5 gives tier 0, 6 gives tier 1, and 31 gives
    // tier 6, past the table and so the crown.
    const int tier = (grade - 1) / kGradesPerTier;
    return tier < static_cast<int>(kTiers.size()) ? std::string(kTiers[tier]) : "HuangGuanPic";
}

std::string SymbolNames::roleIcon(std::string_view roleCard) {
    return roleSymbol(roleCard, "IconPic");
}

std::string SymbolNames::roleIconClip(std::string_view roleCard) {
    return roleSymbol(roleCard, "IconMC");
}

}  // namespace zado::res
