// The chat side of the table screen on a manual clock: the room-chat panel's slide and swipe,
// the hints, the chat inputs per client type and phase, the quick phrases, the overlay and the
// lines and counters of the logs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/table/GamePane.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

using util::ApplicationConst;

// Drives a whole table screen with touches, direct calls and a hand-advanced loop, then reads the
// chat views it owns. A touch or a tapped hint starts the slide, the slide timer moves the
// room-chat panel, and bars and the overlay follow from where the panel and the phase stand.
// Variant and client type are static settings that decide which bars and logs a screen has, so a
// test calls build() before touching anything else. Tests that build several screens take the old
// one off the stage first.
class TableChatTest : public ShellFixture {
protected:
    // Both settings are written before the pane is constructed, because the variant is handed to
    // its constructor. Assigning a new pane does not take the old one off the stage, and the cell
    // counter is not reset either.
    void build(const std::string& variant, const std::string& clientType) {
        ApplicationConst::ENTER_ZADO_TYPE = variant;
        ApplicationConst::CLIENTTYPE = clientType;
        pane = stage.addChild(
            std::make_shared<GamePane>(nullptr, util::TableVariant::current(), loop));
        cellEvents = pane->addEventListener("ClickQuickChatCellEvent", [this] { ++cells; });
    }
    TableChatHost& chat() { return pane->parts().chat(); }
    tablechat::RoomChatUI& panel() { return chat().roomChat(); }
    // One 40 ms tick of the slide timer.
    void tick() { loop.advance(RoomChatSlide::kStepMs); }
    // Over the bottom chat log, which takes touches as the seats do.
    void swipe(double fromX, std::vector<double> toX, double y = 1100) {
        touch(platform::TouchPhase::Begin, fromX, y);
        for (double x : toX) {
            touch(platform::TouchPhase::Move, x, y);
        }
        touch(platform::TouchPhase::End, toX.empty() ? fromX : toX.back(), y);
    }
    // True only for a direct child of the pane. It says nothing about the visible flag, which is
    // what the two hints are checked by.
    bool onScreen(const platform::DisplayObject& view) const { return view.parent() == pane.get(); }
    // A bar is switched off by taking it out of its host, so the parent tells whether it shows.
    static bool barShown(const tablechat::InputBarHost& host) {
        return host.getTableChatUI()->parent() == &host;
    }

    std::shared_ptr<GamePane> pane;
    // Counts the phrase events that reach the pane itself.
    int cells = 0;
    // Declared after the pane, so it is destroyed before it.
    platform::Subscription cellEvents;
};

TEST_F(TableChatTest, APanelSlidesInAndOutInThreeStepsAndEndsOnTheFourthTick) {
    build("yuyin", "android");
    struct Step {
        double x;
        int shown;
        bool moving;
    };
    // The panel starts closed at x 720 and each tick takes off 240. The fourth tick finds it at 0
    // already and only ends the move.
    chat().showAllChatInfo();
    const std::vector<Step> opening = {{480, 1, true}, {240, 1, true}, {0, 1, true}, {0, 1, false}};
    for (const Step& step : opening) {
        // A request while the panel is under way changes nothing.
        chat().showAllChatInfo();
        tick();
        EXPECT_EQ(panel().x(), step.x);
        EXPECT_EQ(panel().getIsShow(), step.shown);
        EXPECT_EQ(chat().isMove(), step.moving);
    }
    // The same call closes a panel that is open. The shown flag drops to 0 with the first tick,
    // long before the panel is out of sight.
    chat().showAllChatInfo();
    const std::vector<Step> closing = {
        {240, 0, true}, {480, 0, true}, {720, 0, true}, {720, 0, false}};
    for (const Step& step : closing) {
        chat().showAllChatInfo();
        tick();
        EXPECT_EQ(panel().x(), step.x);
        EXPECT_EQ(panel().getIsShow(), step.shown);
        EXPECT_EQ(chat().isMove(), step.moving);
    }
    // The timer stops with the slide: nothing moves any more.
    loop.advance(1000);
    EXPECT_EQ(panel().x(), 720);
}

TEST_F(TableChatTest, ASwipeOpensPastASeventhOfTheWidthInScreenPixelsOnAnyScale) {
    struct Case {
        double scale;
        double screenPixels;
        bool opens;
    };
    // A seventh of 720 is about 102.86, so 102 pixels are too few and 103 are enough. The limit
    // holds on the screen: at scale 2 those 103 pixels are only 51.5 design units, at scale 0.5
    // they are 206.
    const std::vector<Case> cases = {{1, 102, false}, {1, 103, true},    {2, 102, false},
                                     {2, 103, true},  {0.5, 102, false}, {0.5, 103, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.screenPixels));
        ApplicationConst::GameScaleY = c.scale;
        build("yuyin", "android");
        // Touches are sent in design units, so the screen distance is divided by the scale first.
        const double design = c.screenPixels / c.scale;
        swipe(700, {700 - design});
        EXPECT_EQ(panel().getIsShow(), c.opens ? 1 : 0);
        // The move is under way as soon as the swipe is recognised, before any tick.
        EXPECT_EQ(chat().isMove(), c.opens);
        // The next round builds another screen; this one must not stay on the stage to take its
        // touches.
        stage.removeChild(pane.get());
    }
    // The scale is static and would otherwise carry over to later code that reads it.
    ApplicationConst::GameScaleY = 1;
}

TEST_F(TableChatTest, ATouchThatOpensThePanelAndMovesBackPastItsStartClosesIt) {
    build("yuyin", "android");
    touch(platform::TouchPhase::Begin, 600, 1100);
    // 120 units to the left of the start, more than the 102.86 needed to open.
    touch(platform::TouchPhase::Move, 480, 1100);
    // The slide has to finish before the finger goes back, since a request during a slide is
    // dropped.
    loop.advance(4 * RoomChatSlide::kStepMs);
    EXPECT_EQ(panel().x(), 0);
    // Still the same touch, with no lift between: x 710 lies 110 to the right of where the finger
    // came down, again more than a seventh of the width.
    touch(platform::TouchPhase::Move, 710, 1100);
    touch(platform::TouchPhase::End, 710, 1100);
    loop.advance(4 * RoomChatSlide::kStepMs);
    EXPECT_EQ(panel().x(), 720);
    EXPECT_EQ(panel().getIsShow(), 0);
}

TEST_F(TableChatTest, TheSwipeHintOpensAClosedPanelAndClosesAnOpenOne) {
    build("yuyin", "android");
    ASSERT_TRUE(tapOn(chat().huadongTip()));
    // Four ticks cover the three steps and the one that ends the move; a second tap before that
    // would be ignored.
    loop.advance(4 * RoomChatSlide::kStepMs);
    EXPECT_EQ(panel().x(), 0);
    // The open panel covers the hint's place only above y 851; the hint lies below.
    ASSERT_TRUE(tapOn(chat().huadongTip()));
    loop.advance(4 * RoomChatSlide::kStepMs);
    EXPECT_EQ(panel().x(), 720);
}

TEST_F(TableChatTest, ATeamLineSwapsTheHintsAndTheMessageHintOpensTheTeamTab) {
    build("yuyin", "android");
    // A team line hides the swipe hint and leaves the message hint in its stead. Tapping that one
    // must undo the swap as well as open the panel on the team tab.
    chat().addTeamChatText("<p>t</p>");
    EXPECT_FALSE(chat().huadongTip().visible());
    ASSERT_TRUE(tapOn(chat().teamMsgTip()));
    loop.advance(4 * RoomChatSlide::kStepMs);
    EXPECT_EQ(panel().x(), 0);
    EXPECT_TRUE(panel().tipUI().teamSelected());
    EXPECT_EQ(pane->getChatType(), 2);
    EXPECT_TRUE(chat().huadongTip().visible());
    EXPECT_FALSE(chat().teamMsgTip().visible());
}

TEST_F(TableChatTest, AnOpeningAtNightTakesThePanelsBarOffAndATextClosingByDayBringsTheBottomBar) {
    build("text", "mobile");
    // Nightfall puts the night view on the pane and takes the panel's bar off while the panel is
    // still closed.
    pane->setGameRoomBG(1);
    EXPECT_TRUE(onScreen(chat().night()));
    EXPECT_FALSE(barShown(panel()));
    // Opening the panel must not bring its bar back as long as it is night.
    chat().showAllChatInfo();
    loop.advance(4 * RoomChatSlide::kStepMs);
    EXPECT_FALSE(barShown(panel()));
    // Day returns the bar to the panel, which is open all the while.
    pane->setGameRoomBG(0);
    EXPECT_FALSE(onScreen(chat().night()));
    EXPECT_TRUE(barShown(panel()));
    // This second call closes the panel, and with the panel gone the text variant shows its bottom
    // bar.
    chat().showAllChatInfo();
    loop.advance(4 * RoomChatSlide::kStepMs);
    auto* bar = chat().bottomInputBar();
    ASSERT_NE(bar, nullptr);
    // The last child is drawn on top, so nothing in the pane covers the bar.
    EXPECT_EQ(pane->getChildIndex(bar), static_cast<int>(pane->numChildren()) - 1);
    // A closing by itself must not leave a request for the overlay behind.
    EXPECT_FALSE(chat().isClickInputTextBtn());
}

TEST_F(TableChatTest, OnATextAndroidClientTheBottomBarSlidesThePanelInAndOpensTheOverlay) {
    build("text", "android");
    auto* bar = chat().bottomInputBar();
    ASSERT_NE(bar, nullptr);
    // The tap removes the bar at once and notes that the overlay is wanted; the overlay itself has
    // to wait for the panel.
    ASSERT_TRUE(tapOn(*bar));
    EXPECT_FALSE(onScreen(*bar));
    EXPECT_TRUE(chat().isClickInputTextBtn());
    // After three ticks the panel stands at x 0 but is still moving, so the overlay is not there
    // yet. The fourth tick ends the move and opens it.
    loop.advance(3 * RoomChatSlide::kStepMs);
    EXPECT_FALSE(onScreen(chat().tableChat()));
    tick();
    ASSERT_TRUE(onScreen(chat().tableChat()));
    EXPECT_TRUE(chat().tableChat().getInputChat()->hasFocus());

    // On an android client the pane reads its chat text from the overlay, so typing there is
    // enough.
    zado::testsupport::TestFinger::type(stage, *chat().tableChat().getInputChat(), "大家好");
    EXPECT_EQ(pane->getChatText(), "大家好");
    // A tap away from the overlay closes it, drops the focus and copies the text into the panel's,
    // the night view's and the bottom bar's input.
    tap(20, 100);
    EXPECT_FALSE(onScreen(chat().tableChat()));
    EXPECT_FALSE(chat().tableChat().getInputChat()->hasFocus());
    EXPECT_EQ(panel().getInputChatText(), "大家好");
    EXPECT_TRUE(barShown(panel()));
    EXPECT_EQ(chat().night().getInputChatText(), "大家好");
    EXPECT_EQ(bar->getInputChatText(), "大家好");
}

// A tap by name, as the player's finger finds the bar he sees: the other bars of that name lie
// behind a mask (the room-chat panel while it is closed) or are not shown (the night panel by
// day) and must not take it.
TEST_F(TableChatTest, ATapOnTheBarHePicksFocusesTheFieldOfTheClientType) {
    // Names the four places where the focus can end up; each case expects exactly one of them.
    enum class Field { Overlay, Bottom, Panel, Night };
    struct Case {
        const char* variant;
        const char* clientType;
        int night;
        bool panelOpen;
        const char* tapped;
        Field focused;
    };
    // Android and ios cases tap the cover and must end in the overlay in both phases. Mobile cases
    // tap the input itself, which then keeps the focus. By day the voice cases open the panel
    // first, as its bar is the one to be tapped.
    const std::vector<Case> cases = {
        {"text", "android", 0, false, "inputTextCover", Field::Overlay},
        {"text", "ios", 0, false, "inputTextCover", Field::Overlay},
        {"text", "android", 1, false, "inputTextCover", Field::Overlay},
        {"yuyin", "android", 0, true, "inputTextCover", Field::Overlay},
        {"yuyin", "android", 1, false, "inputTextCover", Field::Overlay},
        {"text", "mobile", 0, false, "inputChat", Field::Bottom},
        {"yuyin", "mobile", 0, true, "inputChat", Field::Panel},
        {"text", "mobile", 1, false, "inputChat", Field::Night},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.clientType + " night " +
                     std::to_string(c.night));
        build(c.variant, c.clientType);
        // The phase is set before the panel is opened, since it decides which bar is there to be
        // tapped.
        pane->setGameRoomBG(c.night);
        if (c.panelOpen) {
            chat().showAllChatInfo();
            loop.advance(4 * RoomChatSlide::kStepMs);
        }
        ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, c.tapped));
        // The text variant's bottom bar opens the overlay once the panel has slid in.
        loop.advance(4 * RoomChatSlide::kStepMs);
        // Built after the tap from the current screen's own fields. The voice variant gets a null
        // entry for the bottom bar, which is not asked for there. The variant is compared through
        // a std::string because comparing two char pointers would compare addresses.
        const std::map<Field, platform::TextField*> fields = {
            {Field::Overlay, chat().tableChat().getInputChat().get()},
            {Field::Bottom, c.variant == std::string("text")
                                ? chat().bottomInputBar()->getInputChat().get()
                                : nullptr},
            {Field::Panel, panel().getInputChat().get()},
            {Field::Night, chat().night().getInputChat().get()}};
        EXPECT_EQ(stage.focus(), fields.at(c.focused));
        EXPECT_EQ(onScreen(chat().tableChat()), c.focused == Field::Overlay);
        // The focus goes before the screen does, so the next case starts with none and the stage
        // does not point at a field of a removed pane.
        stage.setFocus(nullptr);
        stage.removeChild(pane.get());
    }
}

TEST_F(TableChatTest, TheChatTextComesFromTheInputOfTheClientTypeAndPhase) {
    struct Case {
        const char* clientType;
        int night;
        const char* expected;
    };
    const std::vector<Case> cases = {{"mobile", 0, "panel"},
                                     {"mobile", 1, "night"},
                                     {"android", 0, "overlay"},
                                     {"android", 1, "overlay"},
                                     {"ios", 1, "overlay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clientType) + " " + std::to_string(c.night));
        build("yuyin", c.clientType);
        // Each input holds its own name, so the text that comes back tells which one was read.
        panel().setInputChatText("panel");
        chat().night().setInputChatText("night");
        chat().tableChat().setInputChatText("overlay");
        // The phase changes only after the texts are in; on a mobile client the answer moves from
        // the panel to the night view, while the overlay answers in both phases for the others.
        pane->setGameRoomBG(c.night);
        EXPECT_EQ(pane->getChatText(), c.expected);
        // The reset must reach the very input that was just read.
        pane->initInputChatText();
        EXPECT_EQ(pane->getChatText(), "");
        stage.removeChild(pane.get());
    }
}

TEST_F(TableChatTest, TheControlsHandedOutFollowTheClientType) {
    build("text", "mobile");
    // A mobile client types in the panel, so the pane hands out the panel's button and field; the
    // android screen below hands out the overlay's.
    EXPECT_EQ(pane->getTableChatBtn(), panel().getTableChatBtn());
    EXPECT_EQ(pane->getInputChat(), panel().getInputChat());
    EXPECT_NE(pane->getRoomChatBtn(), nullptr);
    EXPECT_NE(pane->getNightTableChatBtn(), nullptr);
    stage.removeChild(pane.get());
    build("yuyin", "android");
    EXPECT_EQ(pane->getTableChatBtn(), chat().tableChat().getTableChatBtn());
    EXPECT_EQ(pane->getInputChat(), chat().tableChat().getInputChat());
    // This screen has no room-chat button, and callers of the getter have to expect null.
    EXPECT_EQ(pane->getRoomChatBtn(), nullptr);
    EXPECT_NE(pane->getDaLaBaBtn(), nullptr);
}

TEST_F(TableChatTest, QuickPhraseOpenersToggleOnePickerAtTheirOwnPlace) {
    build("text", "mobile");
    const auto& picker = chat().quickChat();
    ASSERT_TRUE(tapOn(*chat().bottomInputBar()->getQuickChatBtn()));
    ASSERT_TRUE(onScreen(picker));
    // The place depends on who opens the picker: y 856 for the bottom bar, 836 for the night bar
    // and 855 for the panel.
    EXPECT_EQ(picker.y(), 1280 - 353 - 71);
    EXPECT_EQ(picker.x(), 7);
    // The same button closes a picker it has opened.
    ASSERT_TRUE(tapOn(*chat().bottomInputBar()->getQuickChatBtn()));
    EXPECT_FALSE(onScreen(picker));

    ASSERT_TRUE(tapOn(*chat().bottomInputBar()->getQuickChatBtn()));
    pane->setGameRoomBG(1);
    // A day or night switch closes the picker; the night bar then opens it at its place.
    EXPECT_FALSE(onScreen(picker));
    // The night view's own button opens it, 20 units higher than the bottom bar did.
    ASSERT_TRUE(tapOn(*chat().night().getTableChatUI()->getQuickChatBtn()));
    EXPECT_EQ(picker.y(), 1280 - 353 - 91);
    // Another opener while it shows only closes it.
    panel().dispatchEvent(tablechat::RoomChatUI::kShowRoomQuickChatUIEvent);
    EXPECT_FALSE(onScreen(picker));
    // With the picker closed, the same event now opens it. The event is dispatched directly, so
    // the panel need not be open.
    panel().dispatchEvent(tablechat::RoomChatUI::kShowRoomQuickChatUIEvent);
    EXPECT_EQ(picker.y(), 855);
}

TEST_F(TableChatTest, ATappedPhraseLandsInEveryInputAndThePickerStaysUntilTheInputsReset) {
    build("text", "mobile");
    ASSERT_TRUE(tapOn(*chat().bottomInputBar()->getQuickChatBtn()));
    // One tap gives one event on the pane and writes the phrase into all four inputs, including
    // those not on the screen.
    ASSERT_TRUE(tapOn(chat().quickChat().cell(1)));
    EXPECT_EQ(cells, 1);
    for (const std::string& text :
         {panel().getInputChatText(), chat().night().getInputChatText(),
          chat().bottomInputBar()->getInputChatText(), chat().tableChat().getInputChatText()}) {
        EXPECT_EQ(text, "有查验走查验");
    }
    // Choosing a phrase does not close the picker; resetting the inputs does.
    EXPECT_TRUE(onScreen(chat().quickChat()));
    pane->initInputChatText();
    EXPECT_FALSE(onScreen(chat().quickChat()));
    EXPECT_FALSE(chat().quickChatIsShow());
}

TEST_F(TableChatTest, TeamLinesOfTheVoiceVariantFeedThePanelsButNoBottomLog) {
    build("yuyin", "android");
    // The voice variant has no bottom team log at all, so the line must not slip into the general
    // bottom log instead.
    pane->addSystemTeamChatText("3号玩家身份是侦探");
    EXPECT_EQ(chat().bottomTeamLog(), nullptr);
    EXPECT_EQ(chat().bottomLog().field().text().find("身份"), std::string::npos);
    // The colour is looked for in the html, since the plain text carries none.
    EXPECT_NE(
        panel().log(tablechat::RoomChatUI::kTeam).scrollText()->field().htmlText().find("#7A5F96"),
        std::string::npos);
    EXPECT_NE(chat().night().log().field().text().find("3号玩家身份是侦探"), std::string::npos);
    // A system line for the team swaps the hints just as an ordinary team line does.
    EXPECT_FALSE(chat().huadongTip().visible());
}

TEST_F(TableChatTest, TextTeamLinesGoToTheBottomTeamLogInTheirColours) {
    build("text", "mobile");
    // Both lines land in the same log, so its html must hold both colours, and not the one the
    // voice variant's panel uses for system team lines.
    pane->addChaShaTeamChatText("建议查验5号玩家身份是");
    pane->addSystemTeamChatText("信息:现在是玩家自由发言时间，时间2分钟!");
    const std::string html = chat().bottomTeamLog()->field().htmlText();
    EXPECT_NE(html.find("#05CD2A"), std::string::npos);
    EXPECT_EQ(html.find("#7A5F96"), std::string::npos);
    EXPECT_NE(html.find("#AF3131"), std::string::npos);
}

TEST_F(TableChatTest, JudgeLinesReachTheBottomLogAndTheProgressTabSkipsTheSpeakingCall) {
    build("yuyin", "android");
    // The first line calls a player to speak, the second reports a vote. Only the progress tab
    // tells them apart: the call is kept out there but reaches the history tab and the bottom log.
    pane->addFaGuanChatText("【信息】:5号玩家请发言");
    pane->addFaGuanChatText("【信息】:2号投给了5号");
    EXPECT_NE(chat().bottomLog().field().text().find("5号玩家请发言"), std::string::npos);
    const std::string progress =
        panel().log(tablechat::RoomChatUI::kProgress).scrollText()->field().text();
    EXPECT_EQ(progress.find("5号玩家请发言"), std::string::npos);
    EXPECT_NE(progress.find("2号投给了5号"), std::string::npos);
    EXPECT_NE(panel()
                  .log(tablechat::RoomChatUI::kHistory)
                  .scrollText()
                  ->field()
                  .text()
                  .find("5号玩家请发言"),
              std::string::npos);
}

TEST_F(TableChatTest, UnreadTeamCountersCountOnlyWhileTheirTeamTabIsNotChosen) {
    build("text", "mobile");
    // With the team tab chosen the message counts as read, so both counters stay at 0.
    chat().clickTeamMsgBtn();
    pane->addNoReadTeamChatCount();
    EXPECT_EQ(chat().bottomTabs()->badge()->count(), 0);
    EXPECT_EQ(panel().tipUI().badge()->count(), 0);
    EXPECT_EQ(pane->getChatType(), 2);
    EXPECT_TRUE(onScreen(*chat().bottomTeamLog()));
    // The chosen log sits at child index 1 and the other one is off the pane; choosing the history
    // below swaps them.
    EXPECT_EQ(pane->getChildIndex(chat().bottomTeamLog()), 1);
    chat().clickLiShiJiLuBtn();
    // One unread message raises the bottom tab's and the panel's counter together.
    pane->addNoReadTeamChatCount();
    EXPECT_EQ(chat().bottomTabs()->badge()->count(), 1);
    EXPECT_EQ(panel().tipUI().badge()->count(), 1);
    EXPECT_EQ(pane->getChatType(), 1);
    EXPECT_EQ(pane->getChildIndex(&chat().bottomLog()), 1);
    EXPECT_FALSE(onScreen(*chat().bottomTeamLog()));
}

TEST_F(TableChatTest, ResetLogsCarryTheRoleLineOfTheTablesVersion) {
    struct Case {
        int tableId;
        const char* roleLine;
    };
    const std::vector<Case> cases = {
        {40, "13-14人为2侦探3卧底1医生1狙击配置,15-16人为3侦探4卧底1医生1狙击配置。"},
        {12, "8-11人为2侦探2卧底配置，12-14人为3侦探3卧底配置，15-16人为4侦探4卧底配置。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableId);
        build("text", "mobile");
        // A leftover line that the reset has to wipe.
        pane->addChatText("<p>old</p>");
        // The table id must be known before the logs are reset, because the role line written by
        // the reset is chosen by it: table 40 names doctor and sniper, table 12 only detectives
        // and undercovers.
        pane->initNewGameUI(c.tableId);
        pane->initChatText("");
        // The whole text is compared, so the three team logs must hold the same lines and nothing
        // more.
        for (const std::string& text :
             {chat().night().log().field().text(), chat().bottomTeamLog()->field().text(),
              panel().log(tablechat::RoomChatUI::kTeam).scrollText()->field().text()}) {
            EXPECT_EQ(text, std::string("【团队内玩家可见】\n【红钻切麦功能每次消费20个金豆】\n") +
                                c.roleLine);
        }
        // The general log gets a starting line of its own, without the role line.
        EXPECT_EQ(chat().bottomLog().field().text(), "【8人以上房主可以选择开始游戏。】");
        stage.removeChild(pane.get());
    }
}

TEST_F(TableChatTest, ANewTableStartsWithNoneOfTheLastTablesChat) {
    build("text", "mobile");
    // Every kind of state that could leak is filled first: the logs, the unread counters, two
    // inputs and an open picker.
    pane->addChatText("<p>old table line</p>");
    pane->addTeamChatText("<p>old team line</p>");
    pane->addFaGuanChatText("【信息】:2号投给了5号");
    pane->addLaBaMsgText("<p>old horn</p>");
    pane->addNoReadTeamChatCount();
    panel().setInputChatText("half typed");
    chat().bottomInputBar()->setInputChatText("half typed");
    ASSERT_TRUE(tapOn(*chat().bottomInputBar()->getQuickChatBtn()));

    // The new table is announced first and the texts are reset after it.
    pane->initNewGameUI(12);
    pane->initAllText("");

    for (const auto which : {tablechat::RoomChatUI::kHistory, tablechat::RoomChatUI::kTeam,
                             tablechat::RoomChatUI::kProgress, tablechat::RoomChatUI::kSpeaker}) {
        SCOPED_TRACE(which);
        // One entry is the starting line of the fresh log; a second would be a line of the last
        // table.
        EXPECT_EQ(panel().log(which).entryCount(), 1u);
        EXPECT_EQ(panel().log(which).scrollText()->field().text().find("old"), std::string::npos);
    }
    for (const std::string& text :
         {chat().bottomLog().field().text(), chat().bottomTeamLog()->field().text(),
          chat().night().log().field().text()}) {
        EXPECT_EQ(text.find("old"), std::string::npos) << text;
        // Without this check a log that was simply emptied would pass too.
        EXPECT_NE(text.find("【"), std::string::npos) << text;
    }
    EXPECT_EQ(chat().bottomTabs()->badge()->count(), 0);
    EXPECT_EQ(panel().tipUI().badge()->count(), 0);
    // Only the old text must be gone; what the input shows instead is left open here.
    EXPECT_EQ(panel().getInputChatText().find("half typed"), std::string::npos);
    EXPECT_EQ(chat().bottomInputBar()->getInputChatText().find("half typed"), std::string::npos);
    EXPECT_FALSE(onScreen(chat().quickChat()));
    // The old team line had swapped the hints, so the reset has to bring the swipe hint back.
    EXPECT_TRUE(chat().huadongTip().visible());
}

TEST_F(TableChatTest, TableLinesReachTheHistoryAsTheScreensOwnEntries) {
    build("yuyin", "android");
    pane->addChatText("<p>line</p>");
    const auto& history = panel().log(tablechat::RoomChatUI::kHistory);
    // The entry keeps the markup exactly as it was handed in and is flagged as the system's, not
    // as a player's.
    EXPECT_EQ(history.lastEntry().chatContent, "<p>line</p>");
    EXPECT_TRUE(history.lastEntry().isSysFlag);
}

TEST_F(TableChatTest, TabEventsSetTheChatKind) {
    build("yuyin", "android");
    pane->showLaBaMsg();
    EXPECT_EQ(pane->getChatType(), 3);
    // Choosing the progress tab leaves the chat kind as it was, here 3 from the call before.
    pane->showYouXiJinChengMsg();
    EXPECT_EQ(pane->getChatType(), 3);
    pane->showTeamMsg(2);
    EXPECT_EQ(pane->getChatType(), 2);
    pane->showLiShiJiLu(1);
    EXPECT_EQ(pane->getChatType(), 1);
    // The voice variant's day switch leaves the tabs alone.
    pane->showTeamMsg(2);
    pane->setGameRoomBG(0);
    EXPECT_EQ(pane->getChatType(), 2);
}

}  // namespace
}  // namespace zado::ui::table
