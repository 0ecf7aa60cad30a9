/*
 * Checks the Chinese texts shown or spoken at a table and in the lobby, and the reading of such
 * texts back into events, cues and labels. Functions that take a seat number count from 0, while
 * the texts count from 1, so seat 2 appears as 3号. Incoming texts are recognised by their wording
 * alone, which makes the exact characters in these cases part of the behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/JudgeText.h"
#include "zado/socketdata/LobbyNotices.h"
#include "zado/socketdata/PopUpText.h"
#include "zado/socketdata/TeamChatLabel.h"

using namespace zado::socketdata;

namespace {

TEST(TeamChatLabelTest, LabelsOfEachSenderAndTheirReading) {
    EXPECT_EQ(TeamChatLabel::compose(TeamChatLabel::voice(0), "go"), "1号:go");
    EXPECT_EQ(TeamChatLabel::textSeated(2, "neo"), "(3号)neo");
    EXPECT_EQ(TeamChatLabel::textSpectator("neo"), "(旁观)neo");
    // The first colon ends the label, so later colons stay in the text. A line without a colon is
    // all text and has an empty label.
    const auto parts = TeamChatLabel::split("(3号)neo:a:b");
    EXPECT_EQ(parts.label, "(3号)neo");
    EXPECT_EQ(parts.text, "a:b");
    EXPECT_EQ(TeamChatLabel::split("plain").label, "");
    EXPECT_EQ(TeamChatLabel::split("plain").text, "plain");
    EXPECT_EQ(TeamChatLabel::splitLabel("(旁观)neo").seatPart, "(旁观)");
    EXPECT_EQ(TeamChatLabel::splitLabel("(旁观)neo").name, "neo");
    // The seat part needs its brackets. A voice label such as 3号 has none, so both halves come
    // back empty and the name is not guessed.
    EXPECT_EQ(TeamChatLabel::splitLabel("3号").seatPart, "");
    EXPECT_EQ(TeamChatLabel::splitLabel("3号").name, "");
}

TEST(JudgeTextTest, FirstFragmentInOrderDecides) {
    using E = JudgeText::Event;
    // Several texts hold more than one telling fragment, and the order of the tests decides. The
    // line that begins the game also mentions nightfall, yet counts as GameBegun; the one with
    // both a vote and a win counts as VoteBegins. Changing that order changes results.
    const std::vector<std::pair<std::string, E>> cases = {
        {"3号玩家被击倒了", E::KnockedOut},
        {"天黑了，卧底和侦探都出来行动吧", E::NightBegins},
        {"游戏已经开始30秒后进入天黑", E::GameBegun},
        {"请开始投票", E::VoteBegins},
        {"3号、5号玩家现在开始辩论", E::DebateBegins},
        {"玩家现在开始场外辩论", E::OutsideDebateBegins},
        {"卧底胜利了", E::KillersWon},
        {"侦探和平民胜利", E::DetectivesWon},
        {"请开始投票，卧底胜利了", E::VoteBegins},
        {"今天天气不错", E::None},
    };
    for (const auto& [text, event] : cases) {
        EXPECT_EQ(JudgeText::classify(text), event) << text;
    }
    EXPECT_EQ(JudgeText::cue(E::NightBegins), "TianHeiLe");
    EXPECT_EQ(JudgeText::cue(E::OutsideDebateBegins), "CWPKSound");
    EXPECT_EQ(JudgeText::cue(E::None), "");
    EXPECT_TRUE(JudgeText::countsUnreadTeamLine(E::KnockedOut));
    EXPECT_FALSE(JudgeText::countsUnreadTeamLine(E::VoteBegins));
}

TEST(JudgeTextTest, KnockedOutCuesNameTheShownSeats) {
    // These numbers come from the text and already count from 1, so 3号 gives BeiSha3 with nothing
    // added.
    EXPECT_EQ(JudgeText::knockedOutCues("3号、12号玩家被击倒了"),
              (std::vector<std::string>{"BeiSha3", "BeiSha12"}));
    EXPECT_EQ(JudgeText::knockedOutCues("16号玩家被击倒了"), std::vector<std::string>{"BeiSha16"});
    // A piece naming no seat 1 to 16 would name a cue that does not exist.
    EXPECT_EQ(JudgeText::knockedOutCues("0号、17号、x号、../号玩家被击倒了"),
              std::vector<std::string>{});
    EXPECT_EQ(JudgeText::knockedOutCues("没有人"), std::vector<std::string>{});
}

TEST(JudgeLinesTest, TeamHintsChecksAndTurns) {
    // Both seats are raised by one: 2 and 11 become 3号 and 12号.
    EXPECT_EQ(JudgeLines::zadoHint(2, 11), "【团队】3号玩家建议攻击12号");
    EXPECT_EQ(JudgeLines::checkHint(0, 15), "【团队】1号玩家建议查16号");
    EXPECT_EQ(JudgeLines::checkResult(4, "1"), "【信息】:5号玩家身份是卧底");
    // Cards 1 and 2 have names of their own, and 3 and 4 share one that does not tell them apart.
    // The other values tried, including 6 and an empty card, get the same name as card 0.
    for (const auto& [card, name] :
         std::vector<std::pair<std::string, std::string>>{{"0", "平民"},
                                                          {"1", "卧底"},
                                                          {"2", "侦探"},
                                                          {"3", "特殊身份"},
                                                          {"4", "特殊身份"},
                                                          {"6", "平民"},
                                                          {"", "平民"}}) {
        EXPECT_EQ(JudgeLines::checkedRoleName(card), name) << card;
    }
    EXPECT_EQ(JudgeLines::speakingTurn(2), "【信息】:3号玩家请发言!");
    EXPECT_EQ(JudgeLines::lastWordsVoice(2), "【信息】:3号玩家出局留言时间!");
    EXPECT_EQ(JudgeLines::lastWordsText(2), "【信息】:3号玩家出局留言时间，限时30秒!");
    // The highest seat, 15, gives the cue with number 16.
    EXPECT_EQ(JudgeLines::speakingCue(15), "FaYan16");
    EXPECT_EQ(JudgeLines::judgeLine("公告"), "【信息】:公告");
}

TEST(PopUpTextTest, KnownTextsAndWhoShowsThem) {
    EXPECT_EQ(PopUpText::classify("杀人成功"), PopUpText::Kind::ZadoRecorded);
    // The whole text has to match: one blank at the end is enough to make it Other.
    EXPECT_EQ(PopUpText::classify("杀人成功 "), PopUpText::Kind::Other);
    EXPECT_TRUE(PopUpText::shownByLobby(PopUpText::classify("您已经被玩家请出了房间。")));
    EXPECT_FALSE(PopUpText::shownByLobby(PopUpText::classify("投票成功")));
    // Known texts may be reworded before they are shown, here with 卧底 in place of 匪 and 杀手. An
    // unknown text gives an empty string, so the caller can tell that there is nothing to show.
    EXPECT_EQ(PopUpText::shownText("玩家数量不足12人不能暴匪。"), "玩家数量不足12人不能暴卧底。");
    EXPECT_EQ(PopUpText::shownText("最后一名杀手不能暴匪。"), "最后一名卧底不能暴卧底。");
    EXPECT_EQ(PopUpText::shownText("验人成功"), "验人成功");
    EXPECT_EQ(PopUpText::shownText("随便"), "");
}

TEST(LobbyNoticesTest, LoudspeakersFamilyPetAndMarriage) {
    // The dash belongs to the family name and disappears with it.
    EXPECT_EQ(LobbyNotices::smallLoudspeaker("hi", "fam"), "【小喇叭】fam-hi");
    EXPECT_EQ(LobbyNotices::smallLoudspeaker("hi", ""), "【小喇叭】hi");
    EXPECT_EQ(LobbyNotices::bigLoudspeakerBanner("hi"), "【大喇叭】hi");
    EXPECT_EQ(LobbyNotices::bigLoudspeakerTableLine("hi"), "大喇叭--【hi】");
    // Of the two values tried, -1 means that the family was left; the empty one counts as joining.
    EXPECT_EQ(LobbyNotices::familyChange("-1"), "您已经离开了家族。");
    EXPECT_EQ(LobbyNotices::familyChange(""), "您已经加入了家族。");
    // The pet id comes first, and the colon is added only when a second part follows. An id of 0,
    // an empty one or one that is no number means no pet, whatever the second part holds.
    EXPECT_EQ(LobbyNotices::petString("7", ""), "7");
    EXPECT_EQ(LobbyNotices::petString("7", "1,2"), "7:1,2");
    EXPECT_EQ(LobbyNotices::petString("0", "1"), std::nullopt);
    EXPECT_EQ(LobbyNotices::petString("", "1"), std::nullopt);
    EXPECT_EQ(LobbyNotices::petString("x", "1"), std::nullopt);
    // The name passes a word filter, which puts one asterisk for each of its two characters.
    EXPECT_EQ(LobbyNotices::proposal("畜生"), "** 已经向您求婚，你是否愿意接受？");
    // The third argument is the reader. Either partner sees the name of the other, and an outsider
    // sees both names, with markup characters escaped.
    EXPECT_EQ(LobbyNotices::marriage("a", "b", "a"), "【消息】:您已经成功与 b 成为了夫妻！");
    EXPECT_EQ(LobbyNotices::marriage("a", "b", "b"), "【消息】:您已经成功与 a 成为了夫妻！");
    EXPECT_EQ(LobbyNotices::marriage("<a>", "b", "c"),
              "【消息】:&lt;a&gt; 与 b 已经结为了夫妻！快到婚礼殿堂为他们送上祝福吧！");
}

}  // namespace
