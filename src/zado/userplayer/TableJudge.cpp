/*
 * Shows the judge's texts, plays the cues that belong to them and fills the role counters. A
 * "ServerFaGuanMess" text goes to both logs first and is then searched: a knock-down gets one cue
 * per named seat, otherwise the first matching entry of kPhrases decides the cue and its side
 * effect. "JingShaMinCountMess" is independent of that: it sets the counters the table's rule
 * version has and, on request, adds a summary line. The unread badge is shared with other parts of
 * the table and is held by reference, so it must outlive this object.
 */
#include "zado/userplayer/TableJudge.h"

#include <array>
#include <string_view>
#include <utility>

#include "zado/util/NumberText.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

constexpr std::string_view kJudgePrefix = "【信息】:";
constexpr std::string_view kKnockedOut = "玩家被击倒了";

// What a phrase of the judge sets off beyond its cue.
enum class Effect { None, TeamBadge, ClearActionButtons };

// One fixed phrase of the judge: a text containing the fragment plays the cue, after the effect
// has been applied.
struct Phrase {
    std::string_view fragment;
    Effect effect;
    std::string_view cue;
};

// Tested in this order; the first phrase found decides. The outside debate is looked for after
// the debate, which it does not contain.
constexpr std::array<Phrase, 7> kPhrases = {{
    {"卧底和侦探都出来行动吧", Effect::TeamBadge, "TianHeiLe"},
    {"游戏已经开始30秒后进入天黑", Effect::None, "KaiJu"},
    {"请开始投票", Effect::None, "KaiShiTouPiao"},
    {"玩家现在开始辩论", Effect::ClearActionButtons, "PKSound"},
    {"玩家现在开始场外辩论", Effect::ClearActionButtons, "CWPKSound"},
    {"卧底胜利了", Effect::None, "ShaShouSheng"},
    {"侦探和平民胜利", Effect::None, "JingSheng"},
}};

// Fields of "JingShaMinCountMess".
constexpr socketdata::FieldName kDetectives = "c1";
constexpr socketdata::FieldName kKillers = "c2";
constexpr socketdata::FieldName kCivilians = "c3";
constexpr socketdata::FieldName kDoctors = "c4";
constexpr socketdata::FieldName kSnipers = "c5";
constexpr socketdata::FieldName kAnnounce = "c6";
constexpr socketdata::FieldName kOldMen = "c8";
constexpr socketdata::FieldName kButterflies = "c9";
constexpr socketdata::FieldName kAngels = "c10";
constexpr socketdata::FieldName kDevils = "c11";

// A table has a version either through its own id, which byId tests, or as a family table whose
// version text equals the given one, such as "4.0". The text is looked up for family tables only.
bool hasVersion(int tableId, bool (*byId)(int), std::string_view version) {
    using util::ZadoTextGameConst;
    return byId(tableId) || (ZadoTextGameConst::isFamilyTable(tableId) &&
                             ZadoTextGameConst::getFamilyVersionByTableId(tableId) == version);
}

}  // namespace

TableJudge::TableJudge(TableContext& context, UnreadTeamBadge& badge)
    : context_(context), badge_(badge) {}

std::span<const TableRow<TableJudge>> TableJudge::rows() {
    static const TableRow<TableJudge> table[] = {
        {"ServerFaGuanMess", &TableJudge::playerFaGuanSayToClient},
        {"JingShaMinCountMess", &TableJudge::jingShaMinCountMessageToClient},
    };
    return table;
}

// The first match wins, in the order 3, 4, 7. The callers' counters depend on this number, so a
// new version needs a branch here as well as in jingShaMinCountMessageToClient.
int TableJudge::tableVersion(int tableId) {
    using util::ZadoTextGameConst;
    if (hasVersion(tableId, &ZadoTextGameConst::isVersion3Table, "3.0")) {
        return 3;
    }
    if (hasVersion(tableId, &ZadoTextGameConst::isVersion4Table, "4.0")) {
        return 4;
    }
    if (hasVersion(tableId, &ZadoTextGameConst::isVersion7Table, "7.0")) {
        return 7;
    }
    return 0;
}

void TableJudge::playerFaGuanSayToClient(const ParsedMessage& message) {
    const std::string text(message.field("c1"));
    const std::string line = std::string(kJudgePrefix) + text;
    auto& screen = context_.screen();
    screen.addFaGuanChatText(line);
    screen.addSystemTeamChatText(line);
    // Searched in the text without the prefix, because announceKnockedOut cuts that same text at
    // this position. A knock-down returns here, so no phrase of the table is tried for it.
    if (const auto at = text.find(kKnockedOut); at != std::string::npos) {
        badge_.addNoReadTeamChatCount();
        announceKnockedOut(text, at);
        return;
    }
    for (const Phrase& phrase : kPhrases) {
        if (text.find(phrase.fragment) == std::string::npos) {
            continue;
        }
        if (phrase.effect == Effect::TeamBadge) {
            badge_.addNoReadTeamChatCount();
        } else if (phrase.effect == Effect::ClearActionButtons) {
            screen.removeAllRenWuBtn();
        }
        // A text that matches no phrase never gets here: it stays a silent line in the logs.
        context_.cue(std::string(phrase.cue));
        return;
    }
}

// "3号、11号玩家被击倒了" names seats 3 and 11: one cue each, in the order named.
void TableJudge::announceKnockedOut(const std::string& text, std::size_t fragmentAt) {
    // Only the part before the fragment names seats. The view points into text, which the caller
    // keeps alive during the call.
    const std::string_view named = std::string_view(text).substr(0, fragmentAt);
    constexpr std::string_view separator = "、";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = named.find(separator, start);
        // For the last piece end is npos, and the oversized length makes substr run to the end of
        // the view. With "3号、11号" the pieces are "3号" and "11号", which give the cues "BeiSha3" and
        // "BeiSha11".
        const std::string_view piece = named.substr(start, end - start);
        const std::size_t seatEnd = piece.find("号");
        // A piece without the seat sign plays the plain "BeiSha" cue, and so does an empty list of
        // names.
        context_.cue("BeiSha" + std::string(seatEnd == std::string_view::npos
                                                ? ""
                                                : piece.substr(0, seatEnd)));
        if (end == std::string_view::npos) {
            return;
        }
        // The size counts bytes, and the separator has more than one, so a step of 1 would land
        // inside it.
        start = end + separator.size();
    }
}

void TableJudge::jingShaMinCountMessageToClient(const ParsedMessage& message) {
    const auto count = [&message](const socketdata::FieldName& name) {
        return std::string(message.field(name));
    };
    auto& screen = context_.screen();
    // Cleared first, because the version decides which of the extra counters are set again below.
    screen.clearSFNumText();
    screen.setJingChaNumText(count(kDetectives));
    screen.setShaShouNumText(count(kKillers));
    screen.setPingMinNumText(count(kCivilians));
    const int version = tableVersion(context_.table().getTableId());
    // Version 4 has the doctors and snipers of version 3 and adds two counters of its own; version
    // 7 has a different pair. Any other table keeps the three common ones.
    if (version == 3 || version == 4) {
        screen.setYNumText(count(kDoctors));
        screen.setJJNumText(count(kSnipers));
    }
    if (version == 4) {
        screen.setSLLRNumText(count(kOldMen));
        screen.setHHDNumText(count(kButterflies));
    }
    if (version == 7) {
        screen.setTSNumText(count(kAngels));
        screen.setEMNumText(count(kDevils));
    }
    // The counters above are updated with every such message; the chat line is written only when
    // the server sets this field to "true".
    if (message.field(kAnnounce) != "true") {
        return;
    }
    std::string line;
    // A count of zero is left out of the line. With 2 detectives and 1 killer the line becomes
    // "信息:当前场上有2名侦探,1名卧底"; with neither, nothing is written.
    if (util::NumberText::leadingInt(message.field(kDetectives)) > 0) {
        line = "信息:当前场上有" + count(kDetectives) + "名侦探";
    }
    if (util::NumberText::leadingInt(message.field(kKillers)) > 0) {
        line = (line.empty() ? "当前场上有" : line + ",") + count(kKillers) + "名卧底";
    }
    if (!line.empty()) {
        screen.addFaGuanChatText(line);
    }
}

}  // namespace zado::userplayer
