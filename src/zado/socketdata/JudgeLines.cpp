/*
 * Puts together the Chinese log lines and the speech cue from seat numbers and a card. The team
 * hints share one sentence and differ in the verb, while the judge's lines all pass through
 * `judgeLine` for their prefix. Seats come in counted from 0 and go through `shown` before they
 * enter a text.
 */
#include "zado/socketdata/JudgeLines.h"

namespace zado::socketdata {
namespace {

std::string shown(int seat) {
    return std::to_string(seat + 1);
}

// Chooser 0 and chosen 4 with the verb "查" give "【团队】1号玩家建议查5号".
std::string teamHint(int chooserSeat, std::string_view verb, int chosenSeat) {
    return "【团队】" + shown(chooserSeat) + "号玩家建议" + std::string(verb) + shown(chosenSeat) +
           "号";
}

}  // namespace

std::string JudgeLines::zadoHint(int chooserSeat, int chosenSeat) {
    return teamHint(chooserSeat, "攻击", chosenSeat);
}

std::string JudgeLines::checkHint(int chooserSeat, int chosenSeat) {
    return teamHint(chooserSeat, "查", chosenSeat);
}

std::string JudgeLines::checkResult(int checkedSeat, std::string_view card) {
    return judgeLine(shown(checkedSeat) + "号玩家身份是" + std::string(checkedRoleName(card)));
}

std::string_view JudgeLines::checkedRoleName(std::string_view card) {
    if (card == "1") {
        return "卧底";
    }
    if (card == "2") {
        return "侦探";
    }
    if (card == "3" || card == "4") {
        return "特殊身份";
    }
    // Every other card, the empty one included, reads as "平民", so a new special card needs its own
    // case above.
    return "平民";
}

std::string JudgeLines::judgeLine(std::string_view announcement) {
    return std::string(INFO_PREFIX) + std::string(announcement);
}

std::string JudgeLines::speakingTurn(int seat) {
    return judgeLine(shown(seat) + "号玩家请发言!");
}

std::string JudgeLines::lastWordsVoice(int seat) {
    return judgeLine(shown(seat) + "号玩家出局留言时间!");
}

std::string JudgeLines::lastWordsText(int seat) {
    return judgeLine(shown(seat) + "号玩家出局留言时间，限时30秒!");
}

std::string JudgeLines::speakingCue(int seat) {
    return "FaYan" + shown(seat);
}

}  // namespace zado::socketdata
