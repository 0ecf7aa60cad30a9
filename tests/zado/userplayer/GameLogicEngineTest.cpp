/*
 * Runs the engine against a recording screen, a sink that keeps what is sent to the server, and a
 * loop whose time moves only by advance. Tests enter a table, deliver parsed messages or tap
 * controls, then compare the recorded calls and sent texts. Many clear those records after the
 * setup, so that only the step under test counts. A second fixture looks at how messages are
 * dispatched: which filter ids are used up and when the table's message kinds are routed.
 */
#include "zado/userplayer/GameLogicEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/RecordingSoundPlayer.h"
#include "support/EngineFixture.h"
#include "support/RecordingTableScreen.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using socketdata::ParsedMessage;
using socketdata::SendXmlHelper;
using Names = std::vector<std::string_view>;

class GameLogicEngineTest : public testsupport::EngineFixture {};

TEST_F(GameLogicEngineTest, EnteringATableStopsTheClocksAndSetsTheScreenUpForTheVariant) {
    user->setCDNUrl("http://cdn");
    user->setRequestURL("tag");
    user->setGameroomid(2);
    struct Case {
        const char* variant;
        std::vector<std::string> screenCalls;
    };
    // The two variants set the screen up alike, and the text variant adds one call at the end. The
    // table id goes in as the string 36 and comes out as a number.
    const std::vector<Case> cases = {
        {"yuyin",
         {"removeTime()", "setCDNUrl(http://cdn)", "setGameRoomTextUI(36, 房间, tag, 2)",
          "initNewGameUI(36)", "initAllText(tag)"}},
        {"text",
         {"removeTime()", "setCDNUrl(http://cdn)", "setGameRoomTextUI(36, 房间, tag, 2)",
          "initNewGameUI(36)", "initAllText(tag)", "showShenFenPaiTextUIByTableId(36)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        // A running debate clock and a taken chair give startGame something to undo; otherwise the
        // checks for chair -1 and for a quiet screen would prove nothing.
        engine().phaseClocks().startPKTimerHandler();
        engine().userTableEntity().setChairId(3);
        screen->calls.clear();
        engine().startGame("36", "房间", user, zado::util::TableVariant::current());
        EXPECT_EQ(screen->calls, c.screenCalls);
        EXPECT_EQ(engine().userTableEntity().getChairId(), -1);
        EXPECT_EQ(engine().tableId(), 36);
        EXPECT_TRUE(engine().getInGame());
        // The debate clock stopped with the old table.
        loop.advance(60 * PhaseClocks::kTickMs);
        EXPECT_EQ(screen->calls, c.screenCalls);
    }
}

TEST_F(GameLogicEngineTest, ASendDelayDefersTheWriteAndALaterSendReplacesAWaitingOne) {
    // The delay is in seconds: at 1999 ms nothing has gone out, at 2000 ms the write happens.
    user->setDelaytime(2);
    engine().startGame("7", "房间", user, zado::util::TableVariant::current());
    EXPECT_TRUE(sink->sent.empty());
    // This takes the place of the table request that startGame left waiting, so that request never
    // reaches the sink and only the later text is sent.
    engine().sendXmlToServer("second");
    loop.advance(1999);
    EXPECT_TRUE(sink->sent.empty());
    loop.advance(1);
    EXPECT_EQ(sink->sent, std::vector<std::string>{"second"});

    // A new table drops what the old one still had waiting.
    engine().sendXmlToServer("stale");
    user->setDelaytime(0);
    engine().startGame("8", "房间", user, zado::util::TableVariant::current());
    // This goes well beyond the two seconds the old text had to wait, so its absence shows that it
    // was dropped and not just late.
    loop.advance(5000);
    EXPECT_EQ(sink->sent, (std::vector<std::string>{
                              "second", SendXmlHelper::buildGetTableMessagePlayerXml("8", "42")}));
}

TEST_F(GameLogicEngineTest, LeavingStopsTheClocksAndOnlyAPlainLeavingBringsTheLobbyBack) {
    struct Case {
        const char* kind;
        int backs;
        int recordedTableId;
    };
    // A plain leaving fires the event that brings the lobby back and leaves the user's table id at
    // 0. The other kind fires nothing and records table 36 on the user instead.
    const std::vector<Case> cases = {
        {"PlayerOutTable", 1, 0},
        {"PlayerOutTableGoToDaoJuShangCheng", 0, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both cases share one user, so the table id is set back before it is checked again.
        user->setTableId(0);
        int backs = 0;
        auto back = engine().addEventListener(util::DefinitionEventName::BACKCHOICETABLE,
                                              [&backs] { ++backs; });
        engine().startGame("36", "文字房", user, zado::util::TableVariant::current());
        engine().phaseClocks().startYiYanTimerHandler();
        // Someone else leaving changes nothing of the player's, nor does an id that only
        // reads as the player's number.
        for (const std::string other : {"7", "0042", "42.0", " 42"}) {
            // Each message gets its own filter id, such as f17 or f10042. With a shared id the
            // later ones would be dropped as repeats and the check would pass without comparing
            // the user id.
            deliver(ParsedMessage({c.kind, "36", other, "b", "", "-1", "f1" + other}));
            EXPECT_TRUE(engine().getInGame()) << other;
        }
        screen->calls.clear();
        deliver(ParsedMessage({c.kind, "36", "42", "me", "", "-1", "f2"}));
        EXPECT_FALSE(engine().getInGame());
        EXPECT_EQ(backs, c.backs);
        EXPECT_EQ(user->getTableId(), c.recordedTableId);
        EXPECT_EQ(screen->calls,
                  (std::vector<std::string>{"addChatText(<p><font size=\"+1\" "
                                            "color=\"#00d8ff\">【信息】：me离开房间</font></p>)",
                                            "removeTime()", "removePlayerBigImages()",
                                            "showVideoBGPic()"}));
        // The clock started above would still be ticking here; the count staying at four calls
        // shows that leaving stopped it.
        loop.advance(30 * PhaseClocks::kTickMs);
        EXPECT_EQ(screen->calls.size(), 4U);
    }
}

TEST_F(GameLogicEngineTest, TheSpeechClockRunningOutEndsOnlyTheOwnTextTurn) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    engine().startGame("7", "房间", user, zado::util::TableVariant::current());
    engine().userTableEntity().setGameStart(1);
    // The id set here comes back as the last argument of the end-of-speech message expected below.
    engine().gameSyncEntity().setJieShuFaYanSyncId("t9");
    // Entering the table sent its own request, which must not count as something the clock caused.
    sink->sent.clear();

    // User 5 is speaking, not the player, so the clock runs out without a message: each client
    // ends only its own speech.
    engine().userTableEntity().setSayUserId(5);
    engine().phaseClocks().startSayTimerHandler();
    loop.advance(80 * PhaseClocks::kTickMs);
    EXPECT_TRUE(sink->sent.empty());

    engine().userTableEntity().setSayUserId(42);
    engine().phaseClocks().startSayTimerHandler();
    loop.advance(80 * PhaseClocks::kTickMs);
    EXPECT_EQ(sink->sent,
              std::vector<std::string>{SendXmlHelper::buildClientJieShuFaYanXml("7", "42", "t9")});
    // The speaker is reset to 0 once the turn is over, so no one counts as speaking any more.
    EXPECT_EQ(engine().userTableEntity().getSayUserId(), 0);
    // The screen calls of both runs are still recorded here. Each call appears once, so the
    // run-out of the other speaker's clock did not add a second set.
    EXPECT_EQ(screen->callsOf({"removePlayerBigImages", "showVideoBGPic", "removeAllLaba"}),
              (std::vector<std::string>{"removePlayerBigImages()", "showVideoBGPic()",
                                        "removeAllLaba()"}));
}

TEST_F(GameLogicEngineTest, EndingASpeechByTapLeavesTheQueueAndShowsTheJoinButtonWhileWaiting) {
    engine().startGame("7", "房间", user, zado::util::TableVariant::current());
    engine().userTableEntity().setGameStart(0);
    sink->sent.clear();
    screen->calls.clear();
    engine().clickJieShuFaYanPic(true);
    // No sync id was set in this test, so the message carries the word null in its place.
    EXPECT_EQ(sink->sent, std::vector<std::string>{
                              SendXmlHelper::buildClientJieShuFaYanXml("7", "42", "null")});
    EXPECT_EQ(screen->calls, std::vector<std::string>{"showPaiMaiFaYanPic()"});
}

TEST_F(GameLogicEngineTest, HalfwayThroughAVoiceNightTheNightCuePlays) {
    platform::RecordingSoundPlayer sounds;
    sound::NwSoundHelper::setSoundPlayer(&sounds);
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    engine().startGame("7", "房间", user, zado::util::TableVariant::current());
    auto& clocks = engine().phaseClocks();
    clocks.setPlayXunMen(true);
    // With 60 ticks in all, half the time is left after 30. The two advances below pin the cue to
    // that tick: one millisecond earlier nothing has played.
    clocks.setToupiaoRepeat(60);
    clocks.startTouPiaoTimer(60);
    loop.advance(30 * PhaseClocks::kTickMs - 1);
    EXPECT_TRUE(sounds.played().empty());
    loop.advance(1);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"XunMengChaRen"});
}

TEST_F(GameLogicEngineTest, OnlyTheLastMessagesAreKept) {
    engine().startGame("7", "房间", user, zado::util::TableVariant::current());
    for (std::size_t i = 0; i < GameLogicEngine::kKeptMessages + 10; ++i) {
        deliver(ParsedMessage({"ServerChat", std::to_string(i)}));
    }
    ASSERT_EQ(engine().lastMessages().size(), GameLogicEngine::kKeptMessages);
    // Messages are numbered from 0 and ten more than fit are delivered, so 0 to 9 fall out at the
    // front and 10 is the oldest left. Field 0 is the kind, field 1 the number.
    EXPECT_EQ(engine().lastMessages().front().field(1), "10");
}

TEST_F(GameLogicEngineTest, LeavingDropsTheQueuedCuesWithTheirGap) {
    platform::RecordingSoundPlayer sounds;
    sound::NwSoundHelper::setSoundPlayer(&sounds);
    for (const std::string kind : {"PlayerOutTable", "PlayerOutTableGoToDaoJuShangCheng"}) {
        SCOPED_TRACE(kind);
        atTable();
        auto& cues = engine().soundTimeHelper();
        cues.addSound("KaiJu");
        cues.addSound("BeiSha3");
        // The first cue plays at once and the second waits for the gap between cues, so it is
        // still queued when the player leaves.
        cues.playSound(false);
        // Both rounds use the same filter id. That works because entering a table again forgets
        // the ids of the last one.
        deliver({kind, "36", "42", "me", "", "-1", "out"});
        loop.advance(20000);
        EXPECT_EQ(sounds.played().back(), "KaiJu");
        // No gap of the old table holds back the next one's first cue.
        cues.addSound("FaYan1");
        cues.playSound(false);
        // No time passes between playSound and this check, so the cue has to start at once.
        EXPECT_EQ(sounds.played().back(), "FaYan1");
        loop.advance(20000);
    }
    // The second queued cue appears in neither round, although enough time passed for it to play.
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"KaiJu", "FaYan1", "KaiJu", "FaYan1"}));
}

TEST_F(GameLogicEngineTest, ClosingTheVoiceRoomStopsTheSpeechClockAndTheSpeakersPicture) {
    atTable();
    engine().userTableEntity().setGameStart(1);
    engine().phaseClocks().startSayTimerHandler();
    loop.advance(PhaseClocks::kTickMs);
    screen->calls.clear();
    // The clock has ticked once, so it is stopped midway and not after it has run out.
    engine().closeNetConnect();
    EXPECT_EQ(screen->calls,
              (std::vector<std::string>{"removePlayerBigImages()", "showVideoBGPic()"}));
    // Left running, the clock would reach its end within these 80 ticks; the count staying at two
    // calls shows that it does not.
    loop.advance(80 * PhaseClocks::kTickMs);
    EXPECT_EQ(screen->calls.size(), 2U);
}

TEST_F(GameLogicEngineTest, TheMusicSwitchIsOnFromTheStartOnlyInTheTextVariant) {
    for (const auto& [variant, on] : {std::pair{"text", true}, std::pair{"yuyin", false}}) {
        SCOPED_TRACE(variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        // The start value belongs to a new engine, so each variant gets one. The records are
        // cleared before the engine is first used again, so the showBgMusic call expected below is
        // the new engine's own.
        resetEngine();
        screen->calls.clear();
        EXPECT_EQ(engine().startGameBGMusicFlg(), on);
        EXPECT_EQ(screen->callsOf("showBgMusic"),
                  on ? std::vector<std::string>{"showBgMusic(true)"} : std::vector<std::string>{});
    }
}

TEST_F(GameLogicEngineTest, TheMenusMusicEntriesTurnTheSwitchAndTheRememberedTrack) {
    platform::RecordingSoundPlayer sounds;
    sound::NwSoundHelper::setSoundPlayer(&sounds);
    atTable();
    // With the switch off the vote's cue plays alone and only remembers its track.
    sound::NwSoundHelper::playSound("KaiShiTouPiao", false);
    screen->dispatchEvent(Events::kMusicOnTapped);
    EXPECT_TRUE(engine().startGameBGMusicFlg());
    // Turning the switch on starts the track remembered from the cue next to the cue itself;
    // turning it off stops the track and leaves the cue playing.
    EXPECT_EQ(sounds.playingNames(), (std::vector<std::string>{"KaiShiTouPiao", "TouPiaoBGSound"}));
    screen->dispatchEvent(Events::kMusicOffTapped);
    EXPECT_FALSE(engine().startGameBGMusicFlg());
    EXPECT_EQ(sounds.playingNames(), std::vector<std::string>{"KaiShiTouPiao"});
    EXPECT_EQ(screen->callsOf("showBgMusic"),
              (std::vector<std::string>{"showBgMusic(true)", "showBgMusic(false)"}));
}

TEST_F(GameLogicEngineTest, EachClientTypeAndVariantWiresItsOwnControls) {
    using Control = ui::table::TableScreen::Control (testsupport::RecordingTableScreen::*)();
    using R = testsupport::RecordingTableScreen;
    // The controls are held as pointers to the screen's getter methods, so one table can name the
    // controls that should react and those that should not.
    struct Case {
        const char* client;
        const char* variant;
        std::vector<Control> wired;
        std::vector<Control> unwired;
    };
    // The night speaker belongs to the mobile client in both variants, the room speaker to mobile
    // with text only, and the big speaker to android. The pc client has none of the three.
    const std::vector<Case> cases = {
        {"mobile", "text", {&R::getNightXiaoLaBaBtn, &R::getRoomLabaBtn}, {&R::getDaLaBaBtn}},
        {"mobile", "yuyin", {&R::getNightXiaoLaBaBtn}, {&R::getRoomLabaBtn, &R::getDaLaBaBtn}},
        {"android", "text", {&R::getDaLaBaBtn}, {&R::getNightXiaoLaBaBtn, &R::getRoomLabaBtn}},
        {"pc", "text", {}, {&R::getDaLaBaBtn, &R::getNightXiaoLaBaBtn, &R::getRoomLabaBtn}},
    };
    // Every speaker control that is wired opens its confirmation.
    user->setMoney(100);
    screen->chatText = "hi";
    screen->textRoomChat = "hi";
    // The two dialogs are counted together, since only whether a tap opens a confirmation matters
    // here, not which one.
    const auto confirms = [&] {
        return screen->callsOf(Names{"showLaBaMsgDiaUI", "showMsgDiaUI"}).size();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.variant);
        util::ApplicationConst::CLIENTTYPE = c.client;
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        resetEngine();
        atTable();
        for (const Control getter : c.wired) {
            // The outer parentheses are needed, as a call binds tighter than the member pointer
            // operator.
            tap((*screen.*getter)());
            EXPECT_EQ(confirms(), 1U);
            screen->calls.clear();
        }
        for (const Control getter : c.unwired) {
            tap((*screen.*getter)());
        }
        // The unwired controls are tapped one after another without clearing, so a single count of
        // 0 covers them together.
        EXPECT_EQ(confirms(), 0U);
        // The rows of every client type.
        tap(screen->getXiaoLaBaBtn());
        EXPECT_EQ(confirms(), 1U);
        tap(screen->getTuiChuGameBtn());
        tap(screen->getJieShuFaYanPic());
        tap(screen->getJieShuPaiMaiBtnPic());
        ASSERT_EQ(sink->sent.size(), 3U);
        // The player has no chair and no sync id yet, hence -1 and null in the messages.
        EXPECT_EQ(sink->sent[0], SendXmlHelper::buildClientTuiChuXml("36", "42", "-1", "null"));
        EXPECT_EQ(sink->sent[1], SendXmlHelper::buildClientJieShuFaYanXml("36", "42", "null"));
        // Two different buttons end a speech, and both send the same message.
        EXPECT_EQ(sink->sent[2], sink->sent[1]);
    }
}

// Uses one spectators message as a probe for the state of a filter id.
class EngineDispatchTest : public testsupport::EngineFixture {
protected:
    // A spectators message with that filter id; gives whether it acted.
    bool spectatorsActed(const std::string& filterId) {
        // Asking uses the id up: a probe that acted makes the next one with the same id fail,
        // until a new table is entered or the id is forgotten.
        screen->calls.clear();
        deliver({"SendPangGuanZheInfo", "36", "ann", filterId});
        return !screen->callsOf("setPangGuanZheList").empty();
    }
};

TEST_F(EngineDispatchTest, AFilterIdActsOnceWhicheverKindCarriesItUntilTheNextTable) {
    struct Case {
        const char* variant;
        std::vector<std::string> first;
        // Holds the filter id if the first message uses it up, and is empty if the id stays free
        // although the message carries it.
        std::string usedUp;
    };
    // The place of the filter id depends on the kind and even on the variant: ServerYiYan has it
    // in field 6 with voice but in field 4 with text. Reading the wrong field would leave f free
    // and fail the case.
    const std::vector<Case> cases = {
        {"yuyin", {"SendPangGuanZheInfo", "36", "bob", "f"}, "f"},
        {"yuyin", {"ServerPlayerAgreeStart", "36", "42", "1", "f"}, "f"},
        {"yuyin",
         {"PlayerAgreeStartGameMessage", "36", "8", "1", "x", "", "", "", "", "", "", "", "", "",
          "", "-1", "f", "0"},
         "f"},
        {"yuyin", {"ServerYiYan", "36", "8", "1", "live", "t", "f"}, "f"},
        {"text", {"ServerYiYan", "36", "8", "1", "f"}, "f"},
        {"text", {"SPPic", "36", "8", "pic", "f"}, ""},
        {"text", {"ServerEnterTableMsg", "36", "f"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.front() + " " + c.variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        atTable();
        deliver(c.first);
        // The probe acts only where the first message left the id free. Either way the id is spent
        // afterwards, so the second probe fails in every case.
        EXPECT_EQ(spectatorsActed("f"), c.usedUp.empty());
        EXPECT_FALSE(spectatorsActed("f"));
        // A new table forgets the ids of the last one.
        atTable();
        EXPECT_TRUE(spectatorsActed("f"));
    }
}

TEST_F(EngineDispatchTest, AnEmptyFilterIdNeverActsAndForgottenIdsActAgain) {
    atTable();
    EXPECT_FALSE(spectatorsActed(""));
    EXPECT_FALSE(spectatorsActed(""));
    // The ids run from id0 to id100, and the 101st pushes out id0 to id9. That makes id0 new
    // again, while id10 is the oldest still remembered. The empty id asked about before takes no
    // place in this count.
    for (int id = 0; id < 101; ++id) {
        ASSERT_TRUE(spectatorsActed("id" + std::to_string(id)));
    }
    EXPECT_TRUE(spectatorsActed("id0"));
    EXPECT_FALSE(spectatorsActed("id10"));
    // Unknown kinds and table kinds without a handler of their own change nothing.
    screen->calls.clear();
    deliver({"NoSuchKind", "36"});
    deliver({"PublicNotice", "text"});
    // A fresh filter id makes sure that this message is not merely dropped as a repeat.
    deliver({"ServerPlayerAgreeStart", "36", "42", "1", "n1"});
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_TRUE(sink->sent.empty());
}

TEST_F(EngineDispatchTest, TheTablesKindsAreRoutedFromTheEntryUntilTheOwnLeaving) {
    const auto routed = [this] { return routes.kinds(); };
    // The engine exists from here on, so the empty routes show that they come with entering a
    // table and not with the engine.
    engine();
    EXPECT_TRUE(routed().empty()) << "no table yet";
    atTable();
    // The whole set is kept for comparison, so a kind that is lost or left over later is noticed
    // even if the loop below does not name it.
    const auto atTheTable = routed();
    for (const std::string_view kind :
         {"PlayerOutTable", "TPlayerInfo", "ServerChat", "ServerYiYan", "ServerPresent", "SPPic"}) {
        EXPECT_TRUE(routes.handles(kind)) << kind;
    }
    deliver({"PlayerOutTable", "36", "7", "b", "", "-1", "f1"});
    EXPECT_EQ(routed(), atTheTable) << "another's leaving";
    deliver({"PlayerOutTable", "36", "42", "me", "", "-1", "f2"});
    // Only the player's own leaving takes the routes away; entering again must bring back exactly
    // the same set.
    EXPECT_TRUE(routed().empty()) << "the own leaving";
    atTable();
    EXPECT_EQ(routed(), atTheTable) << "the next table";
}

}  // namespace
}  // namespace zado::userplayer
