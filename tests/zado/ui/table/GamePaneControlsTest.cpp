/*
 * Drives a whole game pane on a test stage and checks what a player can see and tap: the queue and
 * start buttons, labels, dialogs, the menu and kick entries, and the state left when another table
 * is entered. Each pane is built for a variant and entered at table 34, then changed through its
 * public calls or through taps at screen positions. Results are read from visibility, parent,
 * child order and the events heard. The last three tests render the stage and compare it with
 * stored pictures. The variant and client type are static fields, so they must be set before a
 * pane is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "platform/render/Renderer.h"
#include "support/PictureComparison.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/table/GamePane.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

using zado::testsupport::PictureComparison;

// The references lie in the source tree, while fresh renders go to the build directory, so an
// ordinary run does not change the source tree.
const std::filesystem::path kReferences =
    std::filesystem::path(ZADO_SOURCE_DIR) / "tests/zado/ui/table/reference";

// Holds the events heard by a test and the subscriptions that fill the list; the panes themselves
// are made by build(), since each test chooses its variant.
class GamePaneControlsTest : public ShellFixture {
protected:
    // Sets the static fields first, because the variant object is asked for without arguments, and
    // then enters table 34. The pane stays on the stage, so a test that builds several and taps or
    // renders must remove the earlier ones itself.
    std::shared_ptr<GamePane> build(const std::string& variant) {
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        util::ApplicationConst::CLIENTTYPE = "android";
        auto pane = stage.addChild(
            std::make_shared<GamePane>(nullptr, util::TableVariant::current(), loop));
        pane->initNewGameUI(34);
        pane->initAllText("");
        return pane;
    }
    // Events are heard only from the moment of this call, in the order they are raised. The names
    // are captured as pointers, so they must outlive the listeners, as string literals do.
    void hear(GamePane& pane, const std::vector<const char*>& events) {
        for (const char* event : events) {
            listeners.push_back(
                pane.addEventListener(event, [this, event] { heard.push_back(event); }));
        }
    }
    // Renders the stage and compares it with the reference kept under reference/; set
    // ZADO_UPDATE_TABLE_REFERENCE=1 to write new references.
    void expectLooksAsReference(const std::string& name) {
        // The frame has the size of the whole 720 by 1280 screen. render() has to run before
        // writePng() and frame(), which both use its result. A failed ASSERT here ends only this
        // helper, so a calling loop goes on to its next picture.
        platform::Renderer renderer(stage, 720, 1280);
        renderer.render();
        const auto fresh = std::filesystem::path(ZADO_BINARY_DIR) / name;
        ASSERT_TRUE(renderer.writePng(fresh.string()));
        // Only the presence of the variable counts, so even an empty value turns the update on.
        // The reference is written before it is read back, so an updating run compares the picture
        // with itself and the new reference has to be judged by eye.
        if (std::getenv("ZADO_UPDATE_TABLE_REFERENCE") != nullptr) {
            std::filesystem::create_directories(kReferences);
            ASSERT_TRUE(renderer.writePng((kReferences / name).string()));
        }
        const auto reference = PictureComparison::readPng(kReferences / name);
        ASSERT_NE(reference, nullptr) << "no reference at " << kReferences / name;
        // Compares the share of differing pixels with a tolerance instead of asking for equal
        // pictures. The message gives the path of the fresh render, to be opened beside the
        // reference.
        EXPECT_LT(PictureComparison::differingShare(renderer.frame(), *reference),
                  PictureComparison::kTolerance)
            << "fresh render in " << fresh;
    }

    std::vector<std::string> heard;
    std::vector<platform::Subscription> listeners;
};

TEST_F(GamePaneControlsTest, QueueButtonStatesShowExactlyTheirPieces) {
    struct Case {
        // A pointer to the call that sets the state, so that one loop can run the four states.
        void (GamePane::*state)();
        bool speaking, join, leave, disabled;
    };
    const auto pane = build("yuyin");
    // One pane passes through the states in turn, so each call must also hide the pieces of the
    // state before it. Four flags cover six views: the speaking sign goes with the end button, and
    // the count goes with the leave button.
    for (const Case& c : {Case{&GamePane::showPaiMaiFaYanPic, false, true, false, false},
                          Case{&GamePane::showJieShuPaiMaiPic, false, false, true, false},
                          Case{&GamePane::showJieShuFaYanPic, true, false, false, false},
                          Case{&GamePane::showDisPaiMaiFaYanPic, false, false, false, true}}) {
        ((*pane).*c.state)();
        EXPECT_EQ(pane->faYanZhongPic()->visible(), c.speaking);
        EXPECT_EQ(pane->getJieShuFaYanPic()->visible(), c.speaking);
        EXPECT_EQ(pane->getPaiMaiFaYanPic()->visible(), c.join);
        EXPECT_EQ(pane->getJieShuPaiMaiBtnPic()->visible(), c.leave);
        EXPECT_EQ(pane->paiMaiCountText()->visible(), c.leave);
        EXPECT_EQ(pane->paiMaiFaYanBtnDisPic()->visible(), c.disabled);
    }
}

TEST_F(GamePaneControlsTest, TheOwnQueuePlaceShowsOnTheScreenBesideTheLeaveButton) {
    const auto pane = build("yuyin");
    pane->showJieShuPaiMaiPic();
    pane->showPaiMaiCount(2);
    const auto& badge = *pane->paiMaiCountText();
    EXPECT_EQ(badge.text(), "2");
    // 1280 is the height of the screen, so the whole badge must lie above its lower edge.
    EXPECT_LT(badge.y() + badge.height(), 1280);
    const auto& leave = *pane->getJieShuPaiMaiBtnPic();
    // Only the badge's upper left corner has to lie within the leave button; its right end may
    // reach past it. The positions are compared without conversion, which takes both to have the
    // same parent.
    EXPECT_GE(badge.x(), leave.x());
    EXPECT_LE(badge.x(), leave.x() + leave.width());
    EXPECT_GE(badge.y(), leave.y());
    EXPECT_LE(badge.y(), leave.y() + leave.height());
}

TEST_F(GamePaneControlsTest, SpeakerAndQueueLinesAreMaskedPlainText) {
    const auto pane = build("yuyin");
    // The ampersand must come out as typed, not as an entity, because the field holds plain text.
    pane->setGamePaiMaiNameText("a&b,c");
    EXPECT_EQ(pane->paiMaiNameText()->text(), "等待: a&b,c");
    // With nobody waiting the prefix goes too, so the line is empty and not "等待: ".
    pane->setGamePaiMaiNameText("");
    EXPECT_EQ(pane->paiMaiNameText()->text(), "");
    pane->setGameSayUserNameText("3号", "");
    EXPECT_EQ(pane->sayUserNameText()->text(), "3号");
}

TEST_F(GamePaneControlsTest, TheSpeakerPictureReplacesThePlaceholderUntilItComesBack) {
    const auto pane = build("yuyin");
    pane->showPlayerBigImages("http://cdn/p.jpg");
    EXPECT_FALSE(pane->videoBGPic()->visible());
    EXPECT_TRUE(pane->bigImages()->visible());
    // Removing the picture does not bring the placeholder back. Both stay hidden until
    // showVideoBGPic() is called, so a caller that wants the placeholder has to ask for it.
    pane->removePlayerBigImages();
    EXPECT_FALSE(pane->videoBGPic()->visible());
    EXPECT_FALSE(pane->bigImages()->visible());
    pane->showVideoBGPic();
    EXPECT_TRUE(pane->videoBGPic()->visible());
}

TEST_F(GamePaneControlsTest, StartButtonStatesOfTheTextVariant) {
    const auto pane = build("text");
    hear(*pane, {"ClickStartGameBtnEvent"});
    // The strip behind the button is a separate child that must follow the button's visibility. It
    // is looked up once and stays in the pane while hidden.
    const auto startStrip = pane->getChildByName("TextStartGameBGPic");
    ASSERT_NE(startStrip, nullptr);
    // Starts from the disabled state, so that the next call has something to hide.
    pane->showStartGameDisBtnPic();
    pane->showStartGameBtnPic();
    EXPECT_TRUE(pane->startGameBtn()->visible());
    EXPECT_TRUE(startStrip->visible());
    EXPECT_FALSE(pane->startGameDisBtn()->visible());
    ASSERT_TRUE(tapOn(*pane->startGameBtn()));
    EXPECT_EQ(heard, std::vector<std::string>{"ClickStartGameBtnEvent"});
    pane->showStartGameDisBtnPic();
    EXPECT_FALSE(pane->startGameBtn()->visible());
    EXPECT_FALSE(startStrip->visible());
    EXPECT_TRUE(pane->startGameDisBtn()->visible());
    // Takes away both start buttons, as neither may carry the role counts with it.
    pane->removeStartGameBtn();
    pane->removeStartGameDisableBtn();
    // The role counts show to the owner and to every other player through all of it.
    EXPECT_TRUE(pane->shenFenPai()->visible());
    pane->showStartGameBtnPic();
    EXPECT_TRUE(pane->shenFenPai()->visible());
}

TEST_F(GamePaneControlsTest, AvoidKickAndWeddingTablesOfferNoKick) {
    struct Case {
        const char* variant;
        int tableId;
        bool kicks;
    };
    // The table number alone does not decide: 60 has no kick in "yuyin" but has it in "text", and
    // 64 is the other way round. Only 66 has none in both.
    for (const Case c :
         {Case{"yuyin", 60, false}, Case{"yuyin", 61, false}, Case{"yuyin", 66, false},
          Case{"yuyin", 64, true}, Case{"text", 64, false}, Case{"text", 65, false},
          Case{"text", 66, false}, Case{"text", 60, true}}) {
        SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.tableId));
        const auto pane = build(c.variant);
        const auto& menu = *pane->parts().menu();
        // The getters return an entry whether or not it is in the menu, so its parent tells if it
        // is offered.
        const auto inMenu = [&menu](const std::shared_ptr<platform::DisplayObject>& entry) {
            return entry->parent() == &menu;
        };
        // build() has already entered table 34, so this is a second entry and the kick rule must
        // follow the new table number.
        pane->initNewGameUI(c.tableId);
        // These are the calls that would put the kick entries into the menu. On a table without
        // kicks they must not bring them in.
        pane->showKickPlayerUnableBtn();
        pane->showKickPlayerPic();
        pane->showFangZhuKickPic();
        EXPECT_EQ(inMenu(menu.getKickPlayerBtn()), c.kicks);
        EXPECT_EQ(inMenu(menu.getFangZhuKickBtn()), c.kicks);
        // Where nobody is kicked the owner's entry still shows, in its disabled look.
        const char* ownerDisabled =
            c.variant == std::string("yuyin") ? "FangZhuKickSelPic" : "TextFangzhuDisableBtn";
        EXPECT_EQ(menu.getChildByName(ownerDisabled) != nullptr, !c.kicks);
    }
}

TEST_F(GamePaneControlsTest, TheConfirmBoxClosesTheStackAndAnswersByItsType) {
    const auto pane = build("yuyin");
    hear(*pane, {"clickMsgQDBtnPic", "ClickQieMaiPic"});
    // Two dialogs are opened first, so that the confirm box has something to close.
    pane->showFZKickDiaUI(1);
    pane->clickPaiMaiInfoBtn();
    pane->showMsgDiaUI(1, "切麦");
    EXPECT_FALSE(isShownIn(*pane->fzKickDia(), *pane));
    EXPECT_FALSE(isShownIn(*pane->paiMaiInfo(), *pane));
    // Type 1 answers with the microphone switch event and closes the box. Type 0 below answers
    // with the general confirm event and leaves the box open, so its listener has to close it.
    ASSERT_TRUE(tapOn(*pane->msgDia()->getAgreeBtn()));
    EXPECT_FALSE(isShownIn(*pane->msgDia(), *pane));
    pane->showMsgDiaUI(0, "大喇叭");
    ASSERT_TRUE(tapOn(*pane->msgDia()->getAgreeBtn()));
    EXPECT_TRUE(isShownIn(*pane->msgDia(), *pane));
    EXPECT_EQ(heard, (std::vector<std::string>{"ClickQieMaiPic", "clickMsgQDBtnPic"}));
}

TEST_F(GamePaneControlsTest, TheMenuButtonOpensTheMenuWithItsExitAndClosesItAgain) {
    for (const char* variant : {"yuyin", "text"}) {
        SCOPED_TRACE(variant);
        const auto pane = build(variant);
        stage.addChild(pane);
        // The menu button has another name in each variant. The tap is sent through the stage, so
        // it arrives only if nothing lies over the button.
        ASSERT_TRUE(testsupport::TestFinger::tap(
            stage, variant == std::string("yuyin") ? "GongNengMenuBtn" : "TextGongNengMenuBtn"));
        EXPECT_TRUE(testsupport::TestFinger::tap(stage, *pane->getTuiChuGameBtn()));
        stage.removeChild(pane.get());
    }
}

TEST_F(GamePaneControlsTest, EveryShownControlTakesATapAtItsCentreOnTheScreen) {
    for (const char* variant : {"yuyin", "text"}) {
        SCOPED_TRACE(variant);
        const auto pane = build(variant);
        // A seat taken, the own role dealt and the queue button disabled: the art that shows
        // then lies among the controls.
        pane->setRenWuMessageFirstSitDown("", 0, "alice", "-1", 0,
                                          "0;1;2;3;4;5;6;7;8;9;0;11;12;13;14;15;4", 1, "", "0", -1);
        pane->showShenFen("0");
        pane->showDisPaiMaiFaYanPic();
        pane->showStartGameBtnPic();
        // Compared with an empty list instead of checking a count, so that a failure prints the
        // names of the covered controls.
        EXPECT_EQ(testsupport::TestFinger::unreachableControls(stage, *pane),
                  std::vector<std::string>{});
        // The open menu covers part of the band: its own entries must each take their tap.
        pane->clickGongNengMenuBtn();
        // Makes sure the menu is on the screen before its entries are examined.
        ASSERT_TRUE(isShownIn(*pane->menu(), *pane));
        EXPECT_EQ(testsupport::TestFinger::unreachableControls(stage, *pane->menu()),
                  std::vector<std::string>{});
        EXPECT_TRUE(testsupport::TestFinger::tap(stage, *pane->getTuiChuGameBtn()));
        stage.removeChild(pane.get());
    }
}

TEST_F(GamePaneControlsTest, TheBandsLabelsHaveTheirOwnLooks) {
    struct Case {
        const char* variant;
        const char* name;
        double width, height, size;
        uint32_t color;
        platform::TextAlign align;
        bool bold, wordWrap;
        // Null stands for the default face, so only a label with a font of its own names one.
        const char* font;
    };
    constexpr auto kLeft = platform::TextAlign::Left;
    constexpr auto kCentre = platform::TextAlign::Center;
    const std::string face = platform::TextFormat::kDefaultFont;
    // The room label comes twice because its width and size depend on the variant: 240 wide at
    // size 24 in "yuyin", 160 at size 18 in "text".
    for (const Case& c : {
             Case{"yuyin", "gamePaiMaiName", 346, 34, 26, 0x13B5BA, kLeft, false, false, nullptr},
             Case{"yuyin", "gameSayUserName", 140, 32, 24, 0xFFFFFF, kLeft, false, false, nullptr},
             Case{"yuyin", "gameRoomText", 240, 34, 24, 0xFFFFFF, kCentre, false, true, nullptr},
             Case{"text", "gameRoomText", 160, 34, 18, 0xFFFFFF, kCentre, false, true, nullptr},
             Case{"yuyin", "paiMaiCountNumber", 24, 20, 16, 0x20DEE4, kCentre, true, false, "宋体"},
         }) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.name);
        const auto pane = build(c.variant);
        // A name that is not found and a view that is not a text field both give null here, so the
        // one assertion below covers both.
        const auto* field =
            dynamic_cast<platform::TextField*>(platform::ViewFinder::findByName(*pane, c.name));
        ASSERT_NE(field, nullptr);
        const platform::TextFormat& format = field->defaultTextFormat();
        EXPECT_EQ(field->width(), c.width);
        EXPECT_EQ(field->height(), c.height);
        EXPECT_EQ(format.size, c.size);
        EXPECT_EQ(format.color, c.color);
        EXPECT_EQ(format.align, c.align);
        EXPECT_EQ(format.bold, c.bold);
        EXPECT_EQ(field->wordWrap(), c.wordWrap);
        EXPECT_EQ(format.font, c.font != nullptr ? std::string(c.font) : face);
        stage.removeChild(pane.get());
    }
    // The queue badge: the number over the right end of its tag.
    const auto pane = build("yuyin");
    const auto& badge = *pane->paiMaiCountText();
    // Searched from the badge and not from the pane, which also proves that the tag is part of the
    // badge.
    const auto* tag = platform::ViewFinder::findByName(*pane->paiMaiCountText(), "PaiMaiZhongPic");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->width(), 140);
    EXPECT_EQ(tag->height(), 19);
    // The number field is 24 wide, as listed above, so it covers 90 to 114 of the tag's 140, and
    // it starts 2 above the badge's own top.
    EXPECT_EQ(badge.number().x(), 90);
    EXPECT_EQ(badge.number().y(), -2);
}

TEST_F(GamePaneControlsTest, TheMenusMicrophoneSwitchAsksForItsBeansFirst) {
    const auto pane = build("yuyin");
    hear(*pane, {"ClickQieMaiPic"});
    // The event is raised on the menu directly, so neither an open menu nor an enabled entry is
    // needed: only the pane's answer is examined.
    pane->parts().menu()->dispatchEvent(GameBtnMenuUI::kQieMaiEvent);
    EXPECT_TRUE(isShownIn(*pane->msgDia(), *pane));
    EXPECT_EQ(pane->msgDia()->getMsgType(), 1);
    // Asking must not switch anything yet; the pane's own event follows only after the agree
    // button.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(tapOn(*pane->msgDia()->getAgreeBtn()));
    EXPECT_EQ(heard, std::vector<std::string>{"ClickQieMaiPic"});
}

TEST_F(GamePaneControlsTest, TheGameOverBoxGoesOverAnOpenConfirmBoxAndClosesTheMenu) {
    const auto pane = build("yuyin");
    // The confirm box and the menu are both open when the game ends, and they are treated
    // differently: the box stays below the result while the menu goes.
    pane->showMsgDiaUI(0, "x");
    pane->clickGongNengMenuBtn();
    pane->showGameOverMsgDiaUI("结果");
    EXPECT_TRUE(isShownIn(*pane->msgDia(), *pane));
    EXPECT_FALSE(isShownIn(*pane->menu(), *pane));
    // A higher child index is drawn later, so the result lies over the confirm box and gets the
    // taps first.
    EXPECT_GT(pane->getChildIndex(pane->gameOverDia().get()),
              pane->getChildIndex(pane->msgDia().get()));
}

TEST_F(GamePaneControlsTest, APromptLeftFromTheGameLetsTheFirstTapReachTheGameOverBox) {
    for (const char* button : {"ConfirmFormQDBtnPic", "MsgConfirmCloseBtnPic"}) {
        SCOPED_TRACE(button);
        const auto pane = build("yuyin");
        // The prompt is handed over through a static holder, which is how the pane can reach a
        // view that is not its child. Each pass registers a new one in place of the last.
        auto prompt = std::make_shared<shell::MessageSimUI>(loop);
        common::PublicCommonUICollection::setCommonPromptUI(prompt);
        // The last vote's answer, which the shell shows above the whole table.
        prompt->setMessage("投票成功");
        stage.addChild(prompt);
        pane->showGameOverMsgDiaUI("结果");
        // One tap has to be enough: if the prompt still covered the table it would take this tap,
        // and the result box would stay open.
        EXPECT_TRUE(testsupport::TestFinger::tap(stage, button));
        EXPECT_FALSE(isShownIn(*pane->gameOverDia(), *pane));
        prompt->close();
        stage.removeChild(pane.get());
    }
}

TEST_F(GamePaneControlsTest, ATableEntryClosesWhatTheLastTableLeftOpen) {
    const auto pane = build("yuyin");
    // From here to the present, each call leaves something behind: open dialogs, a running clock,
    // the speaking state, a hidden placeholder and a present on seat 2.
    pane->showMoFaOptionUI(3);
    pane->setTime(60, 0);
    pane->showTime();
    pane->showDialogRenWu("", "", 1, "p", 1, 2, "x", "", "");
    pane->showLaBaMsgDiaUI("喇叭");
    pane->showJieShuFaYanPic();
    pane->removeVideoBGPic();
    pane->playPresentMC(2, "http://cdn", "7", "remove");
    pane->initNewGameUI(40);
    EXPECT_EQ(pane->tableId(), 40);
    // The views have different types, so two are converted to the common base to give the list one
    // element type.
    for (const auto& view :
         {pane->moFaOption(), std::shared_ptr<platform::DisplayObject>(pane->timeUI()),
          pane->xingXiangDialog(), std::shared_ptr<platform::DisplayObject>(pane->laBaMsgDia())}) {
        EXPECT_FALSE(isShownIn(*view, *pane)) << view->name();
    }
    // The queue button must be back in its joining state although the last table was left while
    // speaking.
    EXPECT_TRUE(pane->getPaiMaiFaYanPic()->visible());
    EXPECT_TRUE(pane->videoBGPic()->visible());
    // An empty address means that the present on the seat was dropped, not merely hidden.
    EXPECT_EQ(pane->seatOverlay(2).present().address(), "");
}

TEST_F(GamePaneControlsTest, TheTableLooksAsTheKeptReferenceInEachVariant) {
    for (const char* variant : {"yuyin", "text"}) {
        SCOPED_TRACE(variant);
        // Empties the stage so that the pane of the variant before does not show in this picture.
        stage.removeChildren();
        const auto pane = build(variant);
        pane->setGameRoomTextUI("34", "语音房", "", 0);
        pane->setRenWuMessage("", 0, "玩家甲", "1", 0, "0;1;2;3;4;5;6;7;8;9;1;11;12;13;14;15;4", 12,
                              "", "0", 0);
        pane->setRenWuMessage("", 5, "玩家乙", "0", 1, "1;1;2;3;4;5;6;7;8;9;0;11;12;13;14;15;4", 3,
                              "", "1", 0);
        pane->showFangZhuByIndex(0);
        pane->showCard(0, false);
        pane->showBtnByChairId("tp", 0, "");
        pane->setChairChatPopText(0, "大家好");
        // The time is set once before the clock is shown and again afterwards, so the picture also
        // covers an update of a clock already on the screen.
        pane->setTime(80, 0);
        pane->showTime();
        pane->setTime(80, 20);
        expectLooksAsReference(std::string("table-") + variant + ".png");
    }
}

TEST_F(GamePaneControlsTest, AFullTableLooksAsTheKeptReferenceByDayAndByNight) {
    for (const char* variant : {"yuyin", "text"}) {
        // Two variants by two values of night give four references, such as
        // "table-full-yuyin-night.png".
        for (const int night : {0, 1}) {
            SCOPED_TRACE(std::string(variant) + (night ? " night" : " day"));
            stage.removeChildren();
            const auto pane = build(variant);
            pane->setGameRoomTextUI("34", "游戏房", "", 0);
            for (int seat = 0; seat < 16; ++seat) {
                // Seats count from 0 but names and numbers from 1, so seat 4 is "玩家5". The
                // remainder test gives seats 4, 9 and 14 a 1 where the others get 0, so both
                // values appear in one picture.
                pane->setRenWuMessage(
                    "", seat, "玩家" + std::to_string(seat + 1), "0", seat % 5 == 4 ? 1 : 0,
                    "0;1;2;3;4;5;6;7;8;9;1;11;12;13;14;15;4", seat + 1, "", "0", 0);
            }
            pane->showFangZhuByIndex(0);
            // Switched after the seats are filled, so the picture also shows what the change does
            // to players already seated.
            pane->setGameRoomBG(night);
            expectLooksAsReference(std::string("table-full-") + variant +
                                   (night ? "-night" : "-day") + ".png");
        }
    }
}

TEST_F(GamePaneControlsTest, TheDialogsLookAsTheKeptReferences) {
    // Both pictures come from one pane and nothing here closes the first dialog, so the second
    // picture also depends on what the first call left. Changing the order would change the
    // references.
    const auto pane = build("yuyin");
    pane->showMsgDiaUI(1, "红钻用户每次切麦需要消耗20金豆");
    expectLooksAsReference("table-confirm.png");
    pane->showLaBaMsgDiaUI("小喇叭全服喊话，每次消费10个金豆。");
    expectLooksAsReference("table-speaker-confirm.png");
}

}  // namespace
}  // namespace zado::ui::table
