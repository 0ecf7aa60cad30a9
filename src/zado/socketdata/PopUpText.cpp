#include "zado/socketdata/PopUpText.h"

#include <array>

namespace zado::socketdata {
namespace {

struct KnownText {
    std::string_view text;
    PopUpText::Kind kind;
    // Empty: shown unchanged.
    std::string_view shownAs;
};

constexpr std::array<KnownText, 14> kKnownTexts{{
    {"您已经被红钻玩家请出了房间。", PopUpText::Kind::PutOutByRedDiamond, ""},
    {"您已经被玩家请出了房间。", PopUpText::Kind::PutOutByPlayers, ""},
    {"大部分玩家请您离开这个房间，请选择其他房间游戏。", PopUpText::Kind::VotedOutOfTable, ""},
    {"验人成功", PopUpText::Kind::CheckRecorded, ""},
    {"杀人成功", PopUpText::Kind::ZadoRecorded, ""},
    {"投票成功", PopUpText::Kind::VoteRecorded, ""},
    {"暴匪成功", PopUpText::Kind::ExposureRecorded, ""},
    {"暗杀成功", PopUpText::Kind::SnipeRecorded, ""},
    {"扎针成功", PopUpText::Kind::InjectionRecorded, ""},
    {"您的帐户金豆数量不足，无法赠送该礼物!", PopUpText::Kind::GiftLacksBeans, ""},
    {"接收礼物的玩家已经离开坐位!", PopUpText::Kind::GiftReceiverLeft, ""},
    {"游戏已经开始,请尊重其他玩家!", PopUpText::Kind::GameAlreadyStarted, ""},
    {"最后一名杀手不能暴匪。", PopUpText::Kind::LastKillerCannotExpose, "最后一名卧底不能暴卧底。"},
    {"玩家数量不足12人不能暴匪。", PopUpText::Kind::TooFewToExpose, "玩家数量不足12人不能暴卧底。"},
}};

const KnownText* find(std::string_view text) {
    for (const KnownText& known : kKnownTexts) {
        if (known.text == text) {
            return &known;
        }
    }
    return nullptr;
}

}  // namespace

PopUpText::Kind PopUpText::classify(std::string_view text) {
    const KnownText* known = find(text);
    return known == nullptr ? Kind::Other : known->kind;
}

bool PopUpText::shownByLobby(Kind kind) {
    return kind == Kind::PutOutByRedDiamond || kind == Kind::PutOutByPlayers ||
           kind == Kind::VotedOutOfTable;
}

std::string PopUpText::shownText(std::string_view text) {
    const KnownText* known = find(text);
    if (known == nullptr) {
        return {};
    }
    return std::string(known->shownAs.empty() ? known->text : known->shownAs);
}

}  // namespace zado::socketdata
