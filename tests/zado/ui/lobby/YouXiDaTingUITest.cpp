/*
 * Drives the lobby hall with simulated taps and typing on a stage and checks the hall's own state,
 * the list model behind GameGpuUI and the events raised. Table data enters through
 * setGameAllTableMessageInfo, and the hall passes area changes on to the model only after
 * kDelayMs, so the tests advance the loop before they read it. Room searches end either in the
 * shared ask form or in FIND_ROOM_NULL_EVENT. The hall, the GPU view and the ask form are built
 * anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DefaultRoomTables.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/lobby/YouXiDaTingUI.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/TableVariant.h"

using namespace zado::ui::lobby;
using zado::common::PublicCommonUICollection;
using zado::testsupport::TestFinger;
using zado::util::DefinitionEventName;

namespace {

class YouXiDaTingUITest : public ShellFixture {
protected:
    // The GPU view gets its variant and shows its lobby list before the hall is built on top of
    // it. askForm already exists here because its member initializer runs before this body. It is
    // registered through a static function, so each test replaces the form that the previous one
    // left there. Tests that need another variant set it before they build the room.
    YouXiDaTingUITest() {
        gpu = stage.gpuRoot().addChild(std::make_shared<GameGpuUI>());
        gpu->setVariant(zado::util::TableVariant::of("yuyin"));
        gpu->showGameLobbyGpuUI();
        hall = stage.addChild(std::make_shared<YouXiDaTingUI>(gpu, loop));
        PublicCommonUICollection::setCommonAskForm(askForm);
        nullEvents =
            hall->addEventListener(YouXiDaTingUI::FIND_ROOM_NULL_EVENT, [this] { ++findRoomNull; });
        quickEvents = hall->addEventListener(DefinitionEventName::QuickEnterGameEvent,
                                             [this] { ++quickEnter; });
    }
    void buildDefaultRoom() {
        hall->setGameAllTableMessageInfo(zado::testsupport::kDefaultRoomTableCount,
                                         zado::testsupport::defaultRoomTables(), "Zado");
        // Without this wait the tests would look at a list model that has not yet received the
        // tables.
        loop.advance(YouXiDaTingUI::kDelayMs);
    }
    // The marks of the four titles, as "-" none, "a" ascending, "d" descending.
    std::string marks() const {
        std::string shown;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& mark = hall->title(i).markSymbol();
            shown += mark == "RoomLstTitleAscPic" ? 'a' : mark == "RoomLstTitleDescPic" ? 'd' : '-';
        }
        return shown;
    }
    ::testing::AssertionResult tapView(const std::string& name) {
        return TestFinger::tap(stage, name);
    }
    // Opens the dialog, waits for the GPU blocker, types and confirms.
    void findRoom(const std::string& typed) {
        // A failed assertion leaves only this helper, not the test that called it, so the caller's
        // own checks still run and may fail as well.
        ASSERT_TRUE(tapView("findRoomBtn"));
        loop.advance(YouXiDaTingUI::kDelayMs);
        auto& field = *hall->findRoomUI()->roomNumberField();
        TestFinger::type(stage, field, typed);
        ASSERT_TRUE(tapView("findRoomConfirm"));
    }
    // The dialog object exists while closed too, so being open is judged by whether the hall is
    // its parent.
    bool dialogShown() const { return hall->findRoomUI()->parent() == hall.get(); }

    std::shared_ptr<GameGpuUI> gpu;
    std::shared_ptr<YouXiDaTingUI> hall;
    std::shared_ptr<zado::ui::shell::CommonAskForm> askForm =
        std::make_shared<zado::ui::shell::CommonAskForm>(loop);
    int findRoomNull = 0;
    int quickEnter = 0;
    platform::Subscription nullEvents;
    platform::Subscription quickEvents;
};

// A tap counts as successful when it lands on the view, even if the view then does nothing. That
// is why both taps are expected to succeed while marks, order and dialog stay untouched.
TEST_F(YouXiDaTingUITest, BeforeTheFirstBuildTheTitlesDoNothingAndFindRoomIsDisabled) {
    EXPECT_TRUE(tapView("roomListTitle1"));
    loop.advance(YouXiDaTingUI::kDelayMs);
    EXPECT_EQ(marks(), "----");
    EXPECT_EQ(hall->sortItem(), "");
    EXPECT_EQ(hall->roomTableBtnUI().captionSymbol(), "");
    EXPECT_FALSE(hall->findRoomBtn().getFlg());
    EXPECT_TRUE(tapView("findRoomBtn"));
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(gpu->getGameLobbyTableInfoRealListUI()->getUIList().empty());
}

TEST_F(YouXiDaTingUITest, TheFirstBuildOpensTheGameTablesInTheDefaultOrder) {
    buildDefaultRoom();
    EXPECT_EQ(hall->getQuYu(), 0);
    EXPECT_EQ(hall->roomTableBtnUI().captionSymbol(), "Zado2VersionPic");
    EXPECT_EQ(marks(), "a---");
    EXPECT_EQ(hall->sortItem(), "Default");
    EXPECT_EQ(hall->sortFlg(), 0);
    EXPECT_TRUE(hall->findRoomBtn().getFlg());
    const auto& model = *gpu->getGameLobbyTableInfoRealListUI();
    EXPECT_EQ(model.getQuYu(), 0);
    EXPECT_FALSE(model.getUIList().empty());
}

// One tap and the complete state expected after it. The steps run on the same hall, so each row
// depends on the rows before it and cannot be moved alone.
struct SortStep {
    const char* tap;  // a title's or an arrow's view name
    int quYu;
    const char* caption;
    const char* item;
    int sortFlg;
    const char* marks;
    bool findRoomEnabled;
};

// A title not yet in use starts at sortFlg 0, ascending, and another tap on it flips the flag.
// Both arrows switch between areas 0 and 2, and arriving in an area restores that area's own
// order: "Default" in 0, "YouXiJinCheng" in 2. "Default" and the ascending room-name order both
// show "a---", so only sortItem tells them apart. Finding a room is enabled in area 0 alone.
TEST_F(YouXiDaTingUITest, TitlesAndArrowsOrderTheListAndSetTheMarks) {
    buildDefaultRoom();
    const std::vector<SortStep> steps{
        {"roomListTitle1", 0, "Zado2VersionPic", "RenShu", 0, "-a--", true},
        {"roomListTitle1", 0, "Zado2VersionPic", "RenShu", 1, "-d--", true},
        {"roomListTitle1", 0, "Zado2VersionPic", "RenShu", 0, "-a--", true},
        {"roomListTitle3", 0, "Zado2VersionPic", "Grade", 0, "---a", true},
        {"roomListTitle3", 0, "Zado2VersionPic", "Grade", 1, "---d", true},
        {"tableRightBtn", 2, "VoiceRestPic", "YouXiJinCheng", 0, "--a-", false},
        // The progress title after the area's own progress order: descending.
        {"roomListTitle2", 2, "VoiceRestPic", "YouXiJinCheng", 1, "--d-", false},
        {"roomListTitle0", 2, "VoiceRestPic", "FangJianMingCheng", 0, "a---", false},
        {"tableRightBtn", 0, "Zado2VersionPic", "Default", 0, "a---", true},
        // After the default order the room-name title orders by name, ascending.
        {"roomListTitle0", 0, "Zado2VersionPic", "FangJianMingCheng", 0, "a---", true},
        {"roomListTitle0", 0, "Zado2VersionPic", "FangJianMingCheng", 1, "d---", true},
        {"tableLeftBtn", 2, "VoiceRestPic", "YouXiJinCheng", 0, "--a-", false},
        {"tableLeftBtn", 0, "Zado2VersionPic", "Default", 0, "a---", true},
    };
    const auto& model = *gpu->getGameLobbyTableInfoRealListUI();
    for (const SortStep& step : steps) {
        SCOPED_TRACE(std::string(step.tap) + " -> " + step.item + " " + step.marks);
        ASSERT_TRUE(tapView(step.tap));
        loop.advance(YouXiDaTingUI::kDelayMs);
        EXPECT_EQ(hall->getQuYu(), step.quYu);
        EXPECT_EQ(hall->roomTableBtnUI().captionSymbol(), step.caption);
        EXPECT_EQ(hall->sortItem(), step.item);
        EXPECT_EQ(hall->sortFlg(), step.sortFlg);
        EXPECT_EQ(marks(), step.marks);
        EXPECT_EQ(hall->findRoomBtn().getFlg(), step.findRoomEnabled);
        EXPECT_EQ(model.getQuYu(), step.quYu);
    }
}

TEST_F(YouXiDaTingUITest, TheListIsOrderedOnlyAfterTheDelay) {
    buildDefaultRoom();
    const auto& model = *gpu->getGameLobbyTableInfoRealListUI();
    ASSERT_TRUE(tapView("tableRightBtn"));
    // The tap has been handled, but the model must still hold the old area until the loop
    // advances.
    EXPECT_EQ(model.getQuYu(), 0);
    loop.advance(YouXiDaTingUI::kDelayMs);
    EXPECT_EQ(model.getQuYu(), 2);
}

TEST_F(YouXiDaTingUITest, FindRoomInTheVoiceVariant) {
    buildDefaultRoom();
    findRoom("35");
    ASSERT_TRUE(askForm->getEventInfoObject().has_value());
    EXPECT_EQ(askForm->getEventInfoObject()->eventName, "EnterGameRoom");
    // The typed number is not the table id: 35 leads to table 14 here, and in the text variant 26
    // leads to table 36.
    EXPECT_EQ(askForm->getEventInfoObject()->tableId, 14);
    EXPECT_EQ(askForm->getEventInfoObject()->quYu, 0);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(findRoomNull, 0);

    // Clears the first search's request, so that the last check proves the failed search asked
    // nothing.
    askForm->setAskFormInfo(std::nullopt);
    findRoom("25");
    EXPECT_EQ(findRoomNull, 1);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(hall->findRoomUI()->roomNumberField()->text(), "25");
    EXPECT_FALSE(askForm->getEventInfoObject().has_value());
}

TEST_F(YouXiDaTingUITest, FindRoomInTheTextVariant) {
    gpu->setVariant(zado::util::TableVariant::of("text"));
    buildDefaultRoom();
    findRoom("11");
    EXPECT_EQ(findRoomNull, 1);
    // A failed search leaves the dialog open, and its backdrop would swallow the next tap on
    // findRoomBtn.
    ASSERT_TRUE(tapView("findRoomCancel"));
    findRoom("26");
    ASSERT_TRUE(askForm->getEventInfoObject().has_value());
    EXPECT_EQ(askForm->getEventInfoObject()->tableId, 36);
}

TEST_F(YouXiDaTingUITest, FindRoomRefusesLettersAndTheEmptyField) {
    buildDefaultRoom();
    ASSERT_TRUE(tapView("findRoomBtn"));
    auto& field = *hall->findRoomUI()->roomNumberField();
    TestFinger::type(stage, field, "ab-1x2345");
    // Letters and the minus sign are dropped, which leaves 12345, and the field keeps the first
    // three digits.
    EXPECT_EQ(field.text(), "123");
    field.setText("");
    ASSERT_TRUE(tapView("findRoomConfirm"));
    EXPECT_EQ(findRoomNull, 1);
    EXPECT_TRUE(dialogShown());
}

TEST_F(YouXiDaTingUITest, ThePlaceholderIsNoRoomNumber) {
    buildDefaultRoom();
    ASSERT_TRUE(tapView("findRoomBtn"));
    auto& field = *hall->findRoomUI()->roomNumberField();
    // Typing nothing still moves the focus to the field, so that taking it away next makes the
    // placeholder appear. The field's text and the room number read from it then differ.
    TestFinger::type(stage, field, "");
    stage.setFocus(nullptr);
    EXPECT_EQ(field.text(), FindRoomUI::PLACEHOLDER);
    EXPECT_EQ(hall->findRoomUI()->getInputChatText(), "");
    ASSERT_TRUE(tapView("findRoomConfirm"));
    EXPECT_EQ(findRoomNull, 1);
    // Focus empties the field, and typing makes the text a room number again.
    TestFinger::type(stage, field, "7");
    EXPECT_EQ(hall->findRoomUI()->getInputChatText(), "7");
}

TEST_F(YouXiDaTingUITest, TheDialogKeepsTheGpuListFromTouchesWhileOpen) {
    buildDefaultRoom();
    ASSERT_TRUE(tapView("findRoomBtn"));
    // The GPU list's blocker follows the dialog by kDelayMs both on opening and on closing, so
    // hasShape is checked before and after each wait.
    EXPECT_FALSE(gpu->hasShape());
    loop.advance(YouXiDaTingUI::kDelayMs);
    EXPECT_TRUE(gpu->hasShape());
    // The backdrop takes taps beside the dialog.
    EXPECT_FALSE(tapView("findRoomBtn"));
    ASSERT_TRUE(tapView("findRoomCancel"));
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(gpu->hasShape());
    loop.advance(YouXiDaTingUI::kDelayMs);
    EXPECT_FALSE(gpu->hasShape());
}

TEST_F(YouXiDaTingUITest, QuickEnterRaisesOnEveryTapAndKeepsTheChoice) {
    buildDefaultRoom();
    ASSERT_TRUE(tapView("quickEnterBtn"));
    ASSERT_TRUE(tapView("quickEnterBtn"));
    EXPECT_EQ(quickEnter, 2);
    // Asking for a table also selects it: getSelTableId then returns the same id. When no table
    // suits the grade, both answer -1, as the next test shows.
    const int chosen = hall->getQuickEnterTableId(1);
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(hall->getSelTableId(), chosen);
    EXPECT_EQ(hall->getPasswdUidAndRenShu(chosen), "-1,0");
}

TEST_F(YouXiDaTingUITest, QuickEnterWithNoTableForTheGradeAnswersMinusOne) {
    const auto running = zado::testsupport::fullRoomTables(40);
    hall->setGameAllTableMessageInfo(40, running, "Zado");
    loop.advance(YouXiDaTingUI::kDelayMs);
    EXPECT_EQ(hall->getQuickEnterTableId(1), -1);
    EXPECT_EQ(hall->getSelTableId(), -1);
}

TEST_F(YouXiDaTingUITest, ASingleRowUpdateReachesTheModel) {
    buildDefaultRoom();
    const auto& model = *gpu->getGameLobbyTableInfoRealListUI();
    int updates = 0;
    // Subscribed after the first build, so only the single-row update is counted. That update
    // needs no loop advance, and its leading 4 is the table id.
    auto counting = gpu->getGameLobbyTableInfoRealListUI()->addEventListener(
        GameLobbyTableInfoRealListUI::UPDATE_TABLE_INFO_EVENT, [&updates] { ++updates; });
    hall->setGameTableMessageInfo(4, "4,2,14,-1");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model.updatedRow()->getTableInfoObject()->tableId, 4);
}

}  // namespace
