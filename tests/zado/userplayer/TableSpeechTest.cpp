/*
 * Plays server messages and button taps against a game table and compares what reaches the screen,
 * the voice link, the token store and the outgoing messages. A test enters a table, sets the state
 * that the handler reads, delivers a message as a list of text fields or taps a control, and then
 * reads the recorders, where the order of calls counts too. Table state is set after the table is
 * entered and before the message. Speech clocks are judged by moving one tick on: the text names
 * the length and the elapsed ticks, and an empty text means that no clock ran. The own player has
 * the id 42.
 */
#include "zado/userplayer/TableSpeech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTurnsFixture.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {
namespace {

using socketdata::SendXmlHelper;

// The own speaking and queue buttons, and the menu entries that follow the table's state.
const std::vector<std::string_view> kOwnButtons = {
    "showPaiMaiFaYanPic",    "showPaiMaiCount",  "showJieShuPaiMaiPic", "showJieShuFaYanPic",
    "showDisPaiMaiFaYanPic", "removeFaYanBtn",   "showMoFaPic",         "showMoFaDisabledPic",
    "showQieMaiPic",         "showQieMaiSelPic", "showKickPlayerPic",   "showKickPlayerUnableBtn",
    "removeLeftDownBtn"};

// The own player needs a name as well as an id, because the queue messages list names while the
// speaker fields carry ids.
class TableSpeechTest : public testsupport::TableTurnsFixture {
protected:
    TableSpeechTest() { user->setUsername("neo"); }
    // Keeps only the calls named in kOwnButtons, in the order they were made, so unrelated drawing
    // does not disturb a comparison while a repeated or misplaced button call still fails it.
    Calls ownButtons() const { return screen->callsOf(kOwnButtons); }
};

// The state field both sets the game flag and picks the buttons: "0" draws the join and magic
// entries in their active look, "1" draws the disabled ones. In the waiting cases the red diamond
// adds the two entries for cutting the queue and kicking a player.
TEST_F(TableSpeechTest, TheSyncIdKeepsTheTokensAndShowsTheEntriesOfTheTablesState) {
    struct Case {
        const char* what;
        std::string state;
        int redDiamond;
        std::string queue;
        Calls buttons;
    };
    // The lists are exact, repeats included. A waiting player who is not queued gets the join look
    // twice; one who is queued first gets the place 1 and the leave button, and then the join look
    // drawn over them.
    const std::vector<Case> cases = {
        {"waiting, red diamond",
         "0",
         1,
         "",
         {"showPaiMaiFaYanPic()", "showPaiMaiFaYanPic()", "showMoFaPic()", "showQieMaiPic()",
          "showKickPlayerPic()"}},
        {"waiting", "0", 0, "", {"showPaiMaiFaYanPic()", "showPaiMaiFaYanPic()", "showMoFaPic()"}},
        // The join look wins over the place in the queue.
        {"waiting, queued",
         "0",
         0,
         "neo",
         {"showPaiMaiCount(1)", "showJieShuPaiMaiPic()", "showPaiMaiFaYanPic()", "showMoFaPic()"}},
        {"running, red diamond",
         "1",
         1,
         "",
         {"showDisPaiMaiFaYanPic()", "showQieMaiSelPic()", "showKickPlayerUnableBtn()",
          "showMoFaDisabledPic()", "removeLeftDownBtn()"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->setNeiShiPin(c.redDiamond);
        enterTable("yuyin");
        table().setPaiMaiNameStr(c.queue);
        // After the table and the user come the state, the three tokens for getting ready,
        // starting to speak and leaving, and last the filter id.
        deliver({"ServerSyncId", "36", "42", c.state, "zb1", "kai1", "tui1", "s1"});
        EXPECT_EQ(table().getGameStart(), std::stoi(c.state));
        EXPECT_EQ(ownButtons(), c.buttons);
        EXPECT_EQ(tokens().getZbSyncId(), "zb1");
        EXPECT_EQ(tokens().getKaiShiFaYanSyncId(), "kai1");
        EXPECT_EQ(tokens().getTuiChuSyncId(), "tui1");
    }
}

// The place shown is the position in the comma-separated list counted from one: "ann,bob,NeO"
// gives 3 for the player "neo". A running game shows the disabled join look even to a queued
// player, and an own speaker gets the end button in either state.
TEST_F(TableSpeechTest, TheQueueNamesGiveTheOwnPlaceWithoutCaseAndNeedNoFilterId) {
    struct Case {
        const char* what;
        int gameStart;
        int speaker;
        std::string queue;
        Calls buttons;
    };
    const std::vector<Case> cases = {
        {"waiting, third in the queue",
         0,
         0,
         "ann,bob,NeO",
         {"showPaiMaiCount(3)", "showJieShuPaiMaiPic()"}},
        {"waiting, not queued", 0, 0, "ann,bob", {"showPaiMaiFaYanPic()"}},
        {"waiting, speaking", 0, 42, "ann", {"showJieShuFaYanPic()"}},
        {"running, queued", 1, 0, "neo", {"showDisPaiMaiFaYanPic()"}},
        {"running, speaking", 1, 42, "", {"showDisPaiMaiFaYanPic()", "showJieShuFaYanPic()"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable("yuyin");
        table().setGameStart(c.gameStart);
        table().setSayUserId(c.speaker);
        // The same message goes out twice with no filter id at its end, and both rounds must draw
        // in full. Clearing the calls first lets the second round be judged alone.
        for (int time = 0; time < 2; ++time) {
            screen->calls.clear();
            deliver({"ServerNoStartGamePaiMaiName", "36", c.queue});
            EXPECT_EQ(ownButtons(), c.buttons);
            EXPECT_EQ(screen->callsOf("setGamePaiMaiNameText"),
                      Calls{"setGamePaiMaiNameText(" + c.queue + ")"});
        }
    }
}

// The length of a turn depends on the table's id only while the table waits. Table 62 gives 300
// ticks, 50 gives 60 and 36 gives 30, but with the game running table 62 falls to 80.
TEST_F(TableSpeechTest, AMicrophoneTurnRunsByTheTableKindAndOnlyTheSpeakerPublishes) {
    struct Case {
        const char* what;
        std::string tableId;
        int gameStart;
        std::string speaker;
        std::string ticks;
    };
    const std::vector<Case> cases = {
        {"K-song table, own turn", "62", 0, "42", "setTime(300, 1)"},
        {"voice rest table", "50", 0, "7", "setTime(60, 1)"},
        {"ordinary table, own turn", "36", 0, "42", "setTime(30, 1)"},
        {"running game", "62", 1, "7", "setTime(80, 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its speech clock started, and the tick read at the end must come
        // from this case's turn alone.
        resetEngine();
        enterTable("yuyin", c.tableId);
        table().setGameStart(c.gameStart);
        // The fields are the table, the speaker's id and name, the queue, the stream, the token
        // for ending the turn, the filter id and the family name shown beside the speaker.
        deliver({"ServerNoStartGameFaYan", c.tableId, c.speaker, "bob", "ann,neo", "live7", "end9",
                 "f1", "家族"});
        const bool own = c.speaker == "42";
        EXPECT_EQ(table().getSayUserId(), std::stoi(c.speaker));
        EXPECT_EQ(table().getLiveName(), "live7");
        // The index counts from zero, so "neo" in "ann,neo" is 1, while the place drawn on the
        // screen counts from one.
        EXPECT_EQ(table().getMyPaiMaiIndex("neo"), 1);
        // The token for ending a turn is kept only by the player whose turn it is. For another's
        // turn the store must stay without a value.
        EXPECT_EQ(tokens().getJieShuFaYanSyncId(),
                  own ? entity::GameSyncEntity::Token("end9") : std::nullopt);
        EXPECT_EQ(
            screen->callsOf(Names{"showTime", "setGameSayUserNameText", "setGamePaiMaiNameText"}),
            (Calls{"showTime()", "setGameSayUserNameText(bob, 家族)",
                   "setGamePaiMaiNameText(ann,neo)"}));
        // Publishing of an earlier turn stops before the new stream is played, and everybody plays
        // it, the speaker included. The own stream is published last, and only on the own turn.
        Calls streams{"closePublicVideo()", "playVideo(live7)"};
        if (own) {
            streams.push_back("publicVideo(live7)");
        }
        EXPECT_EQ(voice->calls, streams);
        EXPECT_EQ(afterOneTick(), c.ticks);
    }
}

// Clearing the speaker, the clock and the pictures is common to all cases, while the buttons and
// the publishing change only for the player whose turn ended. A waiting table gives him the join
// button back; a running one takes the speaking button away.
TEST_F(TableSpeechTest, TheServerEndingATurnClearsTheSpeakerAndOnlyTheSpeakersButtonsChange) {
    struct Case {
        const char* what;
        std::string user;
        int gameStart;
        Calls buttons;
        Calls streams;
    };
    // The end button still appears in both own cases, but a later call replaces it: the join look
    // when waiting, removeFaYanBtn when running.
    const std::vector<Case> cases = {
        {"own turn, waiting",
         "42",
         0,
         {"showJieShuFaYanPic()", "showPaiMaiFaYanPic()"},
         {"closePublicVideo()"}},
        {"own turn, running",
         "42",
         1,
         {"showDisPaiMaiFaYanPic()", "showJieShuFaYanPic()", "removeFaYanBtn()"},
         {"closePublicVideo()"}},
        {"another's turn", "7", 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable("yuyin");
        table().setGameStart(c.gameStart);
        table().setSayUserId(std::stoi(c.user));
        // The clock is started by hand, since otherwise the tick at the end would be silent even
        // if the message had failed to stop it.
        engine().phaseClocks().startSayTimerHandler();
        deliver({"ServerOverSay", "36", c.user, "f1"});
        EXPECT_EQ(ownButtons(), c.buttons);
        EXPECT_EQ(voice->calls, c.streams);
        EXPECT_EQ(screen->callsOf(Names{"removeTime", "removePlayerBigImages", "showVideoBGPic"}),
                  (Calls{"removeTime()", "removePlayerBigImages()", "showVideoBGPic()"}));
        EXPECT_EQ(table().getSayUserId(), 0);
        EXPECT_EQ(afterOneTick(), "") << "the speech clock stopped";
    }
}

// The message has two readers. The stream name and the connection to the voice room apply whoever
// is addressed; the speaker and the background picture apply only when the second field is the own
// id.
TEST_F(TableSpeechTest, EverybodyJoinsTheVoiceRoomAndTheAddressedPlayerLearnsTheSpeaker) {
    enterTable("yuyin");
    // A speaker other than the 8 in the message shows whether the message was taken over or passed
    // by.
    table().setSayUserId(3);
    deliver({"ServerSayUserId", "36", "7", "8", "live8", "f1"});
    EXPECT_EQ(voice->calls, Calls{"connectMediaServer(36, live8)"});
    EXPECT_EQ(table().getLiveName(), "live8");
    EXPECT_EQ(table().getSayUserId(), 3) << "addressed to another player";
    EXPECT_TRUE(screen->calls.empty());

    // A fresh filter id goes with each further message, as the table is not entered again in
    // between.
    deliver({"ServerSayUserId", "36", "42", "8", "live9", "f2"});
    EXPECT_EQ(table().getSayUserId(), 8);
    EXPECT_EQ(screen->calls, Calls{"showVideoBGPic()"});
    // Speaker 0 means nobody. The room is still joined, which makes the third voice call, but the
    // 8 from the message before remains.
    deliver({"ServerSayUserId", "36", "42", "0", "live9", "f3"});
    EXPECT_EQ(table().getSayUserId(), 8) << "nobody speaking leaves the speaker";
    EXPECT_EQ(voice->calls.size(), 3U);
}

// An empty address falls back to the background picture, a path gets the content server put in
// front, and an address that already starts with http is used as it stands.
TEST_F(TableSpeechTest, TheSpeakersPictureComesFromTheContentServerUnlessItIsAWholeAddress) {
    user->setCDNUrl("http://cdn");
    enterTable("yuyin");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "showVideoBGPic()"},
        {"/pic/8.png", "showPlayerBigImages(http://cdn/pic/8.png)"},
        {"http://other/8.png", "showPlayerBigImages(http://other/8.png)"},
    };
    int filterId = 0;
    for (const auto& [address, shown] : cases) {
        SCOPED_TRACE(address);
        screen->calls.clear();
        // The counter gives every round its own filter id, because all three messages go to one
        // table entry.
        deliver({"SSayPic", "36", "8", address, "f" + std::to_string(++filterId)});
        EXPECT_EQ(screen->calls, Calls{shown});
    }
}

// Seats travel counted from zero and are announced counted from one: seat 7 gets the speaker mark
// at index 7, but the text, the name line and the sound cue all say 8. The turn lasts 80 ticks.
TEST_F(TableSpeechTest, ADayTurnAnnouncesTheSeatMarksItAndGivesTheSpeakerTheFloor) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "own turn" : "another's turn");
        resetEngine();
        enterTable("yuyin");
        const std::string speaker = own ? "42" : "9";
        deliver({"ServerBaiTianFaYan", "36", speaker, "7", "live9", "end3", "f1"});
        // The expected list is built in the order of the calls. On the own turn the end button
        // comes twice: once before the clock starts and again after the disabled join look, which
        // is drawn for everyone.
        Calls expected{"removeAllRenWuBtn()"};
        if (own) {
            expected.insert(expected.end(), {"removeFaYanBtn()", "showJieShuFaYanPic()"});
        }
        expected.insert(expected.end(),
                        {"setTime(80, 0)", "showTime()", "showDisPaiMaiFaYanPic()"});
        if (own) {
            expected.push_back("showJieShuFaYanPic()");
        }
        expected.insert(
            expected.end(),
            {"showLaBaByIndex(7)", "addFaGuanChatText(【信息】:8号玩家请发言!)",
             "addSystemTeamChatText(【信息】:8号玩家请发言!)", "setGameSayUserNameText(8号, )"});
        EXPECT_EQ(screen->calls, expected);
        EXPECT_EQ(cuesPlayed(), Calls{"FaYan8"});
        Calls streams{"closePublicVideo()", "playVideo(live9)"};
        if (own) {
            streams.push_back("publicVideo(live9)");
        }
        EXPECT_EQ(voice->calls, streams);
        EXPECT_EQ(table().getSayUserId(), std::stoi(speaker));
        // As with the microphone turn, another's turn leaves no token for ending it.
        EXPECT_EQ(tokens().getJieShuFaYanSyncId().has_value(), own);
        EXPECT_EQ(afterOneTick(), "setTime(80, 1)");
    }
}

// Last words are spoken by a player who has just gone out, so the own message sets the out flag to
// 1 while still giving him the token, the mark on his seat and a published stream. Seat 4 is
// announced as player 5.
TEST_F(TableSpeechTest, OwnLastWordsWithTheVoiceMarkThePlayerOutAndPublishHim) {
    enterTable("yuyin");
    playAs(4, "0");
    // On a voice table the stream and the end token stand between the seat and the filter id.
    deliver({"ServerYiYan", "36", "42", "4", "live4", "end4", "f1"});
    EXPECT_EQ(table().getSiWang(), 1);
    EXPECT_EQ(tokens().getJieShuFaYanSyncId(), "end4");
    EXPECT_EQ(screen->callsOf(Names{"addFaGuanChatText", "showTeamChatTitleById", "removeFaYanBtn",
                                    "setGameRoomBG", "showLaBaByIndex"}),
              (Calls{"showLaBaByIndex(4)", "addFaGuanChatText(【信息】:5号玩家出局留言时间!)",
                     "showTeamChatTitleById(-1)", "removeFaYanBtn()", "setGameRoomBG(0)"}));
    EXPECT_EQ(voice->calls,
              (Calls{"closePublicVideo()", "playVideo(live4)", "publicVideo(live4)"}));
    EXPECT_EQ(cuesPlayed(), Calls{"YiYanShiJian"});
}

// The written form has no stream, no end token and no voice calls. It sets phase 2, and the notice
// names seat 6 as player 7. What a reader may do afterwards depends on whether he sits at the
// table and is already out.
TEST_F(TableSpeechTest, WrittenLastWordsRunThirtyTicksAndQuietThoseStillInTheGame) {
    struct Case {
        const char* what;
        std::string speaker;
        int chairId;
        int siWang;
        bool gateAfter;
        int siWangAfter;
    };
    // The chat gate opens only for the seated player who was already out. Spectators and players
    // still in the game stay closed out, and the speaker himself turns from in the game to out.
    const std::vector<Case> cases = {
        {"a spectator", "9", -1, 0, false, 0},
        {"a player in the game", "9", 2, 0, false, 0},
        {"a player already out", "9", 2, 1, true, 1},
        {"the speaker himself", "42", 6, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetEngine();
        // A K-song table, whose waiting turns are longer, changes nothing here.
        enterTable("text", "62");
        table().setGameStart(0);
        table().setChairId(c.chairId);
        // The gate starts closed so that its opening can be seen.
        table().setSiWang(c.siWang);
        // The speaker's own gate stays as it was.
        table().setPublicChatFlag(false);
        // The text form is shorter: the filter id follows directly after the seat.
        deliver({"ServerYiYan", "62", c.speaker, "6", "f1"});
        EXPECT_EQ(table().getTianFlag(), 2);
        EXPECT_EQ(table().getPublicChatFlag(), c.gateAfter);
        EXPECT_EQ(table().getSiWang(), c.siWangAfter);
        EXPECT_EQ(screen->callsOf(Names{"addFaGuanChatText", "addSystemTeamChatText",
                                        "setGameSayUserNameText", "setGameRoomBG"}),
                  (Calls{"addFaGuanChatText(【信息】:7号玩家出局留言时间，限时30秒!)",
                         "addSystemTeamChatText(【信息】:7号玩家出局留言时间，限时30秒!)",
                         "setGameSayUserNameText(7号, )", "setGameRoomBG(0)"}));
        EXPECT_TRUE(voice->calls.empty());
        EXPECT_FALSE(tokens().getJieShuFaYanSyncId().has_value());
        // Table 62 would give a waiting microphone turn 300 ticks, but written last words keep
        // their own 30.
        EXPECT_EQ(afterOneTick(), "setTime(30, 1)");
    }
}

// Text that is no number reads as 0, so "abc" marks and names the first seat. Numbers outside the
// seats, such as -3 and 99, draw no mark, yet the line still prints the number plus one: -2 and
// 100.
TEST_F(TableSpeechTest, HostileTurnFieldsNameSeatOneOrMarkNoSeat) {
    struct Case {
        std::string seat;
        Calls marks;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"abc", {"showLaBaByIndex(0)"}, "addFaGuanChatText(【信息】:1号玩家请发言!)"},
        {"-3", {}, "addFaGuanChatText(【信息】:-2号玩家请发言!)"},
        {"99", {}, "addFaGuanChatText(【信息】:100号玩家请发言!)"},
    };
    int filterId = 0;
    enterTable("yuyin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat);
        screen->calls.clear();
        // The speaker "x" also reads as 0, which is nobody, so no case may leave a speaker behind.
        deliver(
            {"ServerBaiTianFaYan", "36", "x", c.seat, "", "", "f" + std::to_string(++filterId)});
        EXPECT_EQ(screen->callsOf("showLaBaByIndex"), c.marks);
        EXPECT_EQ(screen->callsOf("addFaGuanChatText"), Calls{c.line});
        EXPECT_EQ(table().getSayUserId(), 0);
    }
    // Empty and non-numeric fields read as nobody and as a waiting table.
    deliver({"ServerNoStartGameFaYan", "36", "", "", "", "", "", "f8"});
    EXPECT_EQ(table().getSayUserId(), 0);
    EXPECT_FALSE(tokens().getJieShuFaYanSyncId().has_value());
    deliver({"ServerSyncId", "36", "42", "zz", "", "", "", "f9"});
    EXPECT_EQ(table().getGameStart(), 0);
    EXPECT_EQ(tokens().getZbSyncId(), "");
}

// The refusal needs all four conditions together: a table up to 34, at least 15 seated, no red
// diamond and a waiting table. Each later case changes one of them across its limit and must let
// the player join.
TEST_F(TableSpeechTest, ACrowdedWaitingTableKeepsTheQueueForRedDiamondsOnTheFirstTables) {
    struct Case {
        const char* what;
        std::string tableId;
        int players;
        int redDiamond;
        int gameStart;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"15 seated on table 34", "34", 15, 0, 0, true},
        {"15 seated on table 35", "35", 15, 0, 0, false},
        {"14 seated on table 34", "34", 14, 0, 0, false},
        {"a red diamond", "34", 16, 1, 0, false},
        {"a running game", "34", 15, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->setNeiShiPin(c.redDiamond);
        enterTable("yuyin", c.tableId);
        // The prompt outlives a case, so a refusal left from the one before would be read as this
        // one's.
        prompt->setMessage("");
        table().setGameStart(c.gameStart);
        // Seats fill from chair 0 with ids from 100 on, which cannot meet the own id 42.
        for (int chairId = 0; chairId < c.players; ++chairId) {
            seat(chairId, 100 + chairId);
        }
        tokens().setKaiShiFaYanSyncId("k1");
        tap(screen->getPaiMaiFaYanPic());
        EXPECT_EQ(promptText(),
                  c.refused ? "已经有15位以上的玩家坐下，并且您不是红钻玩家，请不要排麦了。" : "");
        // A refused tap sends nothing at all; an accepted one sends the start token stored just
        // before.
        EXPECT_EQ(sink->sent, c.refused ? Calls{}
                                        : Calls{SendXmlHelper::buildClientKaiShiFaYanXml(
                                              c.tableId, "42", "k1")});
    }
}

// The tap ends the turn locally without waiting for an answer: speaker, clock, pictures and marks
// are cleared at once and the end message is sent with the stored token.
TEST_F(TableSpeechTest, EndingTheOwnSpeechStopsPublishingAndDropsTheStreamOnlyWhenConnected) {
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "connected" : "not connected");
        enterTable("yuyin");
        voice->connected = connected;
        table().setGameStart(0);
        table().setSayUserId(42);
        table().setLiveName("live42");
        tokens().setJieShuFaYanSyncId("end1");
        engine().phaseClocks().startSayTimerHandler();
        // Only the calls made by the tap count, so whatever entering and preparing the table drew
        // is dropped first.
        screen->calls.clear();
        tap(screen->getJieShuFaYanPic());
        EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientJieShuFaYanXml("36", "42", "end1")});
        EXPECT_EQ(table().getSayUserId(), 0);
        EXPECT_EQ(screen->calls,
                  (Calls{"showPaiMaiFaYanPic()", "removeTime()", "removePlayerBigImages()",
                         "showVideoBGPic()", "removeAllLaba()"}));
        // Publishing stops in both cases, but the stream is dropped by its name only while the
        // voice link is connected.
        Calls streams{"closePublicVideo()"};
        if (connected) {
            streams.push_back("clearUserNetStream(live42)");
        }
        EXPECT_EQ(voice->calls, streams);
        EXPECT_EQ(afterOneTick(), "") << "the speech clock stopped";
    }
}

// Leaving the queue uses the same message as ending a speech. As the player does not hold the
// floor, the speaker 7, his stream and the voice link must all stay as they are.
TEST_F(TableSpeechTest, TheLeaveQueueButtonAlwaysSendsTheEndOfSpeechForAPlayerNotSpeaking) {
    enterTable("yuyin");
    table().setGameStart(0);
    table().setSayUserId(7);
    tap(screen->getJieShuPaiMaiBtnPic());
    // No end token was stored, and the message then carries the literal text "null" in its place.
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientJieShuFaYanXml("36", "42", "null")});
    EXPECT_EQ(screen->calls, Calls{"showPaiMaiFaYanPic()"});
    EXPECT_TRUE(voice->calls.empty());
    EXPECT_EQ(table().getSayUserId(), 7);
}

// Refreshing disables its own button and connects again with the stream name the table remembers,
// so that name has to be set first.
TEST_F(TableSpeechTest, TheRefreshEntryJoinsTheRoomAgainAndLeavingTheTableClosesIt) {
    enterTable("yuyin");
    table().setLiveName("live8");
    screen->getRefreshBtn()->dispatchEvent("CommonBtnClickEvent");
    EXPECT_EQ(screen->calls, Calls{"showRefreshDisBtn()"});
    EXPECT_EQ(voice->calls, Calls{"connectMediaServer(36, live8)"});

    // The connection made by the refresh is dropped here, so the close can be compared on its own.
    voice->calls.clear();
    deliver({"PlayerOutTable", "36", "7", "bob", "", "-1", "o1"});
    EXPECT_TRUE(voice->calls.empty()) << "another player left";
    deliver({"PlayerOutTable", "36", "42", "neo", "", "-1", "o2"});
    EXPECT_EQ(voice->calls, Calls{"closeNetConnect()"});
}

}  // namespace
}  // namespace zado::userplayer
