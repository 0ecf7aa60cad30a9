// The table screen's named events held against what each makes happen: the real screen, the
// real engine and a recording socket, each control used as the player uses it. An event that
// the raising view and the engine spell differently leaves its row without effect.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/RealTableFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/SaveData.h"

namespace zado::ui::table {
namespace {

using socketdata::SendXmlHelper;
using ActionBtn = YouXiRenWuUI::ActionBtn;
using Calls = std::vector<std::string>;
using Events = TableScreen::Events;

// Seventeen values: sixteen figure values, with 0 in the eleventh place, then background id 4. No
// eighteenth value follows, so bob has no pet.
constexpr const char* kFigure = "0;1;2;3;4;5;6;7;8;9;0;11;12;13;14;15;4";
// Two gifts of the same type, enough for the picker to have something to list. openGiftPicker()
// gives this text as the answer to each request.
constexpr const char* kCatalogue =
    "<root><GamePresent><id>3</id><type>1</type></GamePresent>"
    "<GamePresent><id>8</id><type>1</type></GamePresent></root>";

// Bob has a figure and a card, neo owns the table and may kick him.
class TableScreenWiringTest : public testsupport::RealTableFixture {
protected:
    // Runs once for the whole test, so the rows of the wiring table share this money and name
    // list, while enter() is repeated for each row. The name list is static and outlives the
    // fixture.
    TableScreenWiringTest() {
        user->setMoney(100);
        util::SaveData::userNameList = "neo,bob";
    }

    // The base class must enter first, because the lines after it use the pane and the engine.
    // Seats count from 0 while the label shown to players counts from 1, so bob sits in seat 5 and
    // the kick list calls him 6号. A kick entry holds family, name and number between commas; bob's
    // family is empty, hence the leading comma.
    void enter(const std::string& variant, const std::string& clientType) {
        RealTableFixture::enter(variant, clientType);
        engine->userTableEntity().setFangZhu(2);
        pane->setRenWuMessage("", 5, "bob", "0", 0, kFigure, 3, "", "0", 2);
        pane->setFZKickList({",bob,6号"}, "");
    }
    ::testing::AssertionResult tapNamed(std::string_view name) {
        return testsupport::TestFinger::tap(stage, name);
    }
    // Opens the kick dialog in its mode with bob chosen.
    ::testing::AssertionResult chooseInKickDialog(int mode) {
        // The dialog has to be open before its rows can be read. Row 0 is bob because enter()
        // lists nobody else there.
        pane->showFZKickDiaUI(mode);
        return tapOn(*pane->parts().kickDialog()->list().rows()[0]);
    }
    // A running game with a token for each seat action.
    void inGame() {
        // The tokens all differ, so an action that picked up another action's token would send a
        // different message and fail its row.
        engine->userTableEntity().setGameStart(1);
        auto& tokens = engine->gameSyncEntity();
        tokens.setZevEduSyncId("zevEdu");
        tokens.setYanRenSyncId("yanRen");
        tokens.setZhaZhenSyncId("zhaZhen");
        tokens.setJuJiSyncId("juJi");
        tokens.setTouPiaoSyncId("touPiao");
        tokens.setBaoFeiSyncId("baoFei");
    }
    // In the game, the seat 5's button of the role code, tapped.
    ::testing::AssertionResult tapSeatAction(const char* code, ActionBtn btn) {
        // The tokens are set before the tap because the expected message carries them. The
        // player's own seat is 2 and the target is 5, so a message that mixed up the two seats
        // would be noticed.
        inGame();
        pane->showBtnByChairId(code, 2, "");
        return tapOn(*pane->seat(5).actionBtn(btn));
    }
    // The speaker's confirm box, as the speaker buttons open it for the chat overlay's line,
    // confirmed.
    ::testing::AssertionResult confirmSpeaker(void (userplayer::GameLogicEngine::*open)(),
                                              const std::shared_ptr<shell::ConfirmForm>& box) {
        // The line must be in the chat overlay before the box is confirmed, since the message sent
        // carries it. The member pointer lets both speakers share these steps; only the opening
        // call and the box differ.
        pane->parts().chat().tableChat().setInputChatText("hello");
        ((*engine).*open)();
        return tapOn(*box->getAgreeBtn());
    }
    ::testing::AssertionResult openGiftPicker() {
        // The tap comes first, so that the requests it causes are there to be answered. The loop
        // starts at request 0 and reads the count again on each pass, so a request made while
        // another is being answered gets the catalogue too. The result tells only whether the tap
        // worked.
        const auto opened = tapOn(*pane->getPresentBtnPic());
        for (std::size_t i = 0; i < http.requestCount(); ++i) {
            http.respond(i, kCatalogue);
        }
        return opened;
    }
    // Dereferences without a check, so use it only after openGiftPicker() has succeeded.
    const tablechat::PresentOptionUI& picker() const { return *pane->presentOption(); }
    // Having a parent counts as shown; whether that parent is itself on the stage is not looked
    // at.
    bool shown(const std::shared_ptr<platform::DisplayObject>& view) const {
        return view->parent() != nullptr;
    }
};

// Each row enters the table afresh, uses one control, then compares what reached the socket and,
// where the row asks for it, what the screen shows.
TEST_F(TableScreenWiringTest, EachControlReachesTheEngine) {
    struct Row {
        const char* control;
        const char* variant;
        const char* clientType;
        // Puts the table in the state the control needs, then uses the control.
        std::function<::testing::AssertionResult()> use;
        // The whole list of messages expected, in order. Left empty, it demands that the control
        // sends nothing at all.
        Calls sent;
        // What the screen shows afterwards; null where the socket tells.
        std::function<bool()> shows;
    };
    // Used by the prop kick, vote kick and microphone rows before they open anything. No row sets
    // the value back.
    const auto redDiamond = [this] { user->setNeiShiPin(1); };
    // Builds the row for a button on seat 5. The inner lambda copies the code and the button
    // because it runs in the loop below, long after this call has returned and its parameters are
    // gone.
    const auto seatAction = [this](const char* control, const char* code, ActionBtn btn,
                                   std::string sent) {
        return Row{control,           "yuyin",
                   "android",         [this, code, btn] { return tapSeatAction(code, btn); },
                   {std::move(sent)}, nullptr};
    };
    // Shared by the owner kick and the vote kick, which end in the same message although they are
    // confirmed through different buttons.
    const std::string kickBob = SendXmlHelper::buildClientKickByNameXml("36", "42", "bob");
    // The expected messages are built here, before any table is entered. Pane and engine may
    // therefore be touched only inside the lambdas, which run after enter().
    const std::vector<Row> rows = {
        {"owner kick OK",
         "yuyin",
         "android",
         [&] {
             // The confirm button is tapped only if bob could be chosen; otherwise the first
             // failure is returned, so the report names the step that went wrong. The other rows
             // with several steps chain them in the same way.
             const auto chosen = chooseInKickDialog(1);
             return chosen ? tapNamed("FZKickQDBtnPic") : chosen;
         },
         {kickBob},
         nullptr},
        {"prop kick OK",
         "yuyin",
         "android",
         [&] {
             redDiamond();
             const auto chosen = chooseInKickDialog(2);
             // The prop confirm reports from the highlighted look that the finger brings.
             const auto at = platform::ViewFinder::centre(
                 *pane->parts().kickDialog()->getChildByName("DiaDFJBtnPic"));
             // The point was measured once, before the finger went down, so the release lands on
             // the same spot even though the look beneath it has changed.
             touch(platform::TouchPhase::Begin, at.x, at.y);
             touch(platform::TouchPhase::End, at.x, at.y);
             return chosen;
         },
         {SendXmlHelper::buildClientFeiJiaoXml("36", "42", "bob")},
         nullptr},
        {"vote kick OK",
         "yuyin",
         "android",
         [&] {
             // Mode 3 has a confirm button of its own, yet the message expected is the owner's
             // kick by name.
             redDiamond();
             const auto chosen = chooseInKickDialog(3);
             return chosen ? tapNamed("DiaTouPiaoKickBtnPic") : chosen;
         },
         {kickBob},
         nullptr},
        seatAction("zado button", "sr", ActionBtn::ZevEdu,
                   SendXmlHelper::buildClientZevEduPiaoXml("36", "2", "42", "5", "zevEdu")),
        {"self-zado button",
         "yuyin",
         "android",
         [&] {
             // Here the button is on the player's own seat. The message is the one the zado button
             // sends, with seat 2 as both sender and target and the same token.
             inGame();
             pane->showBtnByChairId("sr", 2, "");
             return tapOn(*pane->seat(2).actionBtn(ActionBtn::ZiSha));
         },
         {SendXmlHelper::buildClientZevEduPiaoXml("36", "2", "42", "2", "zevEdu")},
         nullptr},
        seatAction("check button", "yr", ActionBtn::YanRen,
                   SendXmlHelper::buildClientYanRenPiaoXml("36", "2", "42", "5", "yanRen")),
        seatAction("bomb button", "jr", ActionBtn::ZhaZhen,
                   SendXmlHelper::buildClientZhaZhenPiaoXml("36", "2", "42", "5", "zhaZhen")),
        seatAction("snipe button", "jj", ActionBtn::AnSha,
                   SendXmlHelper::buildClientJuJiPiaoXml("36", "2", "42", "5", "juJi")),
        seatAction("vote button", "tp", ActionBtn::TouPiao,
                   SendXmlHelper::buildClientTouPiaoXml("36", "2", "42", "5", "touPiao")),
        {"self-exposure button",
         "yuyin",
         "android",
         [&] {
             // This action has no target: its message holds the player's seat and the token but no
             // second seat.
             inGame();
             pane->showBtnByChairId("sr", 2, "");
             return tapOn(*pane->leftBaoFeiPic());
         },
         {SendXmlHelper::buildClientBaoFeiXml("36", "2", "42", "baoFei")},
         nullptr},
        {"empty seat",
         "yuyin",
         "android",
         [&] {
             // With chair id -1 the player has no seat, and a tap on the empty seat 9 then asks
             // for it. The token z7 must come back in that request.
             engine->userTableEntity().setChairId(-1);
             engine->gameSyncEntity().setZbSyncId("z7");
             return tapOn(pane->seat(9));
         },
         {SendXmlHelper::buildClientAgreeStartXml("36", "42", "9", "z7")},
         nullptr},
        {"seated player's name",
         "yuyin",
         "android",
         [&] { return tapOn(*pane->nameBtn(5)); },
         {},
         [&] { return shown(pane->parts().profile()) && pane->parts().profile()->uid() == 7; }},
        {"microphone switch OK",
         "yuyin",
         "android",
         [&] {
             // The switch is made available before the menu is opened, because its entry is looked
             // for there. Tapping the entry only brings up the question; the message goes out once
             // the box is agreed to.
             redDiamond();
             pane->showQieMaiPic();
             const auto menu = tapOn(*pane->menuBtn());
             const auto entry = menu ? tapNamed("QieMaiBtn") : menu;
             return entry ? tapOn(*pane->msgDia()->getAgreeBtn()) : entry;
         },
         {SendXmlHelper::buildClientQieMaiXml("36", "42")},
         nullptr},
        {"big speaker OK",
         "yuyin",
         "android",
         [&] {
             // The big speaker asks through the box that the microphone switch also uses, so the
             // two rows together show that one agree button leads to the message of whatever
             // opened the box.
             return confirmSpeaker(&userplayer::GameLogicEngine::clickDaLaBaBtn, pane->msgDia());
         },
         {SendXmlHelper::buildClientDaLaBaXml("neo", "secret", "hello")},
         nullptr},
        {"small speaker OK",
         "yuyin",
         "android",
         [&] {
             // The small speaker has its own box, and its message differs from the big speaker's
             // for the same line.
             return confirmSpeaker(&userplayer::GameLogicEngine::clickXiaoLaBaBtn,
                                   pane->laBaMsgDia());
         },
         {SendXmlHelper::buildClientLaBaXml("42", "hello")},
         nullptr},
        {"quick phrase",
         "text",
         "mobile",
         [&] {
             // The cell exists for the finger only after the quick chat button has opened the
             // list. The phrase goes out as an ordinary chat message, from seat 2.
             const auto opened = tapOn(*pane->parts().chat().bottomInputBar()->getQuickChatBtn());
             return opened ? tapOn(pane->parts().chat().quickChat().cell(1)) : opened;
         },
         {SendXmlHelper::buildClientChatMessageXml("36", "2", "42", "有查验走查验")},
         nullptr},
        {"gift recipient button",
         "yuyin",
         "android",
         [&] {
             const auto opened = openGiftPicker();
             return opened ? tapNamed("ViewAccepterBtn") : opened;
         },
         {},
         [&] { return picker().accepterList().rowList().numChildren() == 2; }},
        {"gift recipient row",
         "yuyin",
         "android",
         [&] {
             // The list of recipients must be open before a row can be tapped. Row 1 is bob's, as
             // the check on seat 5 below shows.
             const auto opened = openGiftPicker();
             const auto listed = opened ? tapNamed("ViewAccepterBtn") : opened;
             return listed ? tapOn(picker().accepterList().row(1)) : listed;
         },
         {},
         [&] {
             // Choosing does two things: it stores the seat as the recipient's number and takes
             // the list away.
             return pane->getSelNumber() == "5" && picker().accepterList().parent() == nullptr;
         }},
        {"proposal agreed",
         "yuyin",
         "android",
         [&] {
             pane->showUserProposeNotice("bob");
             return tapOn(*pane->parts().proposal()->getAgreeBtn());
         },
         {SendXmlHelper::buildAgreeMarryXml("36", 42, "bob")},
         nullptr},
        {"start button",
         "text",
         "android",
         [&] {
             pane->showStartGameBtnPic();
             return tapOn(*pane->startGameBtn());
         },
         {SendXmlHelper::buildClientFangZhuStartGameXml("36", "42")},
         nullptr},
        {"music off",
         "text",
         "android",
         [&] {
             const auto menu = tapOn(*pane->menuBtn());
             return menu ? tapNamed("CloseMusicBtnNormalPic") : menu;
         },
         {},
         [&] {
             // Both sides must change: the engine's flag and the menu, which now offers the button
             // for the opposite action.
             return !engine->startGameBGMusicFlg() &&
                    pane->parts().menu()->getChildByName("OpenMusicBtnNormalPic");
         }},
        {"music on",
         "text",
         "android",
         [&] {
             // Music is on after entering, as the row above relies on, so it is switched off
             // first; otherwise the menu would not offer the button that turns it on.
             pane->showBgMusic(false);
             const auto menu = tapOn(*pane->menuBtn());
             return menu ? tapNamed("OpenMusicBtnNormalPic") : menu;
         },
         {},
         [&] {
             return engine->startGameBGMusicFlg() &&
                    pane->parts().menu()->getChildByName("CloseMusicBtnNormalPic");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        enter(row.variant, row.clientType);
        // A control that could not be used is reported without ending the test. The checks are
        // skipped for that row, as they would only repeat the failure, and the next row starts
        // from a new table.
        if (const auto used = row.use(); !used) {
            ADD_FAILURE() << used.message();
            continue;
        }
        // Compares the full list, so a message too many fails as well as a missing one. This
        // relies on the sink being empty after enter().
        EXPECT_EQ(sink->sent, row.sent);
        // An empty std::function tests as false; calling it would throw.
        if (row.shows) {
            EXPECT_TRUE(row.shows());
        }
    }
}

// A slip in a declaration would move the raising view and the engine together, past the wiring
// test; other listeners still know the events by these texts.
TEST(TableScreenEventsTest, TheEventsKeepTheirTexts) {
    // The comparison is by exact text, and capitals matter: some names start with a capital and
    // others do not. The last two events are declared in DefinitionEventName instead of the
    // screen's own Events.
    const std::vector<std::pair<std::string_view, std::string_view>> names = {
        {Events::kQuickPhrasePicked, "ClickQuickChatCellEvent"},
        {Events::kMessageConfirmed, "clickMsgQDBtnPic"},
        {Events::kMicSwitchConfirmed, "ClickQieMaiPic"},
        {Events::kSmallSpeakerConfirmed, "clickDiaXiaoLaBaBtnPic"},
        {Events::kRecipientListAsked, "showAccepterMenu"},
        {Events::kRecipientChosen, "clickViewPresentAccepterCellUI"},
        {Events::kOwnerKickConfirmed, "clickFZKickQDBtnPic"},
        {Events::kPropKickConfirmed, "clickDFJKickQDBtnPic"},
        {Events::kVoteKickConfirmed, "clickTouPiaoKickQDBtnPic"},
        {Events::kVoteTapped, "clickTouPiaoPic"},
        {Events::kCheckTapped, "clickYanRenPic"},
        {Events::kZadoTapped, "clickZevEduPic"},
        {Events::kBombTapped, "clickZhaZhenPic"},
        {Events::kSnipeTapped, "clickAnShaPic"},
        {Events::kSelfExposureTapped, "clickLeftBaoFeiPic"},
        {Events::kMarriageAgreed, "ClickAgreeMarry"},
        {Events::kStartGameTapped, "ClickStartGameBtnEvent"},
        {Events::kMusicOffTapped, "ClickCloseMusicBtnEvent"},
        {Events::kMusicOnTapped, "ClickOpenMusicBtnEvent"},
        {util::DefinitionEventName::CLICKSITDOWN, "clickSitDown"},
        {util::DefinitionEventName::VIEWRENWU, "ViewRenWu"},
    };
    for (const auto& [declared, text] : names) {
        EXPECT_EQ(declared, text);
    }
}

}  // namespace
}  // namespace zado::ui::table
