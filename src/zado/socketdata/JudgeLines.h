#pragma once

#include <string>
#include <string_view>

namespace zado::socketdata {

// The lines that the table engine writes to the judge and team logs for the night and day
// messages. Seats are 0 to 15 and shown as the seat plus 1.
class JudgeLines {
public:
    static constexpr std::string_view INFO_PREFIX = "【信息】:";
    static constexpr std::string_view FREE_SPEECH = "信息:现在是玩家自由发言时间，时间2分钟!";

    // `ServerZevEduPiao` for the killers and `ServerYanRenPiao` for the detectives.
    static std::string zadoHint(int chooserSeat, int chosenSeat);
    static std::string checkHint(int chooserSeat, int chosenSeat);
    // `ServerChaRenChairCard`: the checked seat's role.
    static std::string checkResult(int checkedSeat, std::string_view card);
    // The role name a check reveals: "平民", "卧底", "侦探" or "特殊身份" (doctor and sniper).
    static std::string_view checkedRoleName(std::string_view card);
    // An announcement as the judge log shows it.
    static std::string judgeLine(std::string_view announcement);
    static std::string speakingTurn(int seat);
    static std::string lastWordsVoice(int seat);
    static std::string lastWordsText(int seat);
    // The day speech cue of a seat: "FaYan1" to "FaYan16".
    static std::string speakingCue(int seat);
};

}  // namespace zado::socketdata
