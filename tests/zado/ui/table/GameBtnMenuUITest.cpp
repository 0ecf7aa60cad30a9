// The table menu's looks per variant and screen type, and what its entries raise.
#include "zado/ui/table/GameBtnMenuUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

using util::ApplicationConst;
using util::ZadoGameConst;

class GameBtnMenuUITest : public ShellFixture {
protected:
    // The variant and screen values are static fields, so they are set before
    // TableVariant::current() is asked and before the menu is built. Changing them afterwards is
    // not what these tests cover. Both sizes are 0.5, the scale the device screens are later
    // checked against.
    std::shared_ptr<GameBtnMenuUI> build(const char* variant, const char* screenType = "") {
        ApplicationConst::ENTER_ZADO_TYPE = variant;
        ZadoGameConst::SCREEN_TYPE = screenType;
        ZadoGameConst::SIZE_X_IOS = 0.5;
        ZadoGameConst::SIZE_Y_IOS = 0.5;
        auto menu = stage.addChild(std::make_shared<GameBtnMenuUI>(util::TableVariant::current()));
        // Where the table screen puts it, so that every entry lies on the screen.
        menu->setPosition(5, std::string_view(variant) == "yuyin" ? 1045 : 505);
        using Events = TableScreen::Events;
        const std::vector<std::string_view> events = {
            GameBtnMenuUI::kPangGuanZheEvent, GameBtnMenuUI::kPaiMaiInfoEvent,
            GameBtnMenuUI::kQieMaiEvent,      Events::kMusicOffTapped,
            Events::kMusicOnTapped,           GameBtnMenuUI::kCloseEvent};
        // Records the events in the order they arrive, so a test can check the sequence of its
        // taps as well as the names.
        for (const std::string_view event : events) {
            listeners.push_back(
                menu->addEventListener(event, [this, event] { raised.emplace_back(event); }));
        }
        return menu;
    }
    // The names come in child order, from the bottom of the display to the top, which is why the
    // background is first. A comparison with this list checks stacking as well as presence.
    static std::vector<std::string> shownNames(const GameBtnMenuUI& menu) {
        std::vector<std::string> names;
        for (const auto& child : menu.children()) {
            names.push_back(child->name());
        }
        return names;
    }
    // Declared before the subscriptions, so that it is destroyed after them and no listener
    // outlives the vector it fills.
    std::vector<std::string> raised;
    std::vector<platform::Subscription> listeners;
};

TEST_F(GameBtnMenuUITest, EachVariantStartsWithItsEntriesInTheirFirstLooks) {
    struct Case {
        const char* variant;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"yuyin",
         {"GameBtnMenuBGPic", "ShuaXinYuYinPic", "MoFaDisabledPic", "PangGuanZheBtnPic",
          "FangZhuKickSelPic", "PaiMaiInfoBtn", "KickPlayerUnablePic", "QieMaiUnablePic",
          "TuiChuGameBtn"}},
        // The magic entry and the music entry show no look until first set.
        {"text",
         {"GameBtnMenuBGTextPic", "MsgConfirmCloseBtnPic", "PangGuanZheNormalBtnTextPic",
          "TextFangzhuDisableBtn", "KickPlayerUnablePic", "TuiChuGameBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        auto menu = build(c.variant);
        EXPECT_EQ(shownNames(*menu), c.names);
        // build() adds a new menu each time, so the old one is taken off before the next variant.
        stage.removeChild(menu.get());
    }
}

TEST_F(GameBtnMenuUITest, SettingAnEntryShowsExactlyOneOfItsLooks) {
    auto menu = build("yuyin");
    // Called twice on purpose: the second call must not add a second copy of the look, which the
    // count of exactly 1 below would reveal.
    menu->showKickPlayerBtn();
    menu->showKickPlayerBtn();
    menu->showMoFaBtn();
    menu->showFangZhuKickBtn();
    menu->showQieMaiBtn();
    const auto names = shownNames(*menu);
    for (const char* gone :
         {"KickPlayerUnablePic", "MoFaDisabledPic", "FangZhuKickSelPic", "QieMaiUnablePic"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
    }
    for (const char* shown : {"KickPlayerPic", "MoFaPic", "FangZhuKickPic", "QieMaiBtn"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), shown), 1) << shown;
    }
    menu->showQieMaiUnableBtn();
    // This look refuses the tap itself, so tapOn() is false. The disabled refresh entry behaves
    // differently: it takes the tap and raises nothing.
    ASSERT_FALSE(tapOn(*menu->getChildByName("QieMaiUnablePic")));
    EXPECT_TRUE(raised.empty());
    menu->showQieMaiBtn();
    ASSERT_TRUE(tapOn(*menu->getChildByName("QieMaiBtn")));
    EXPECT_EQ(raised, std::vector<std::string>{GameBtnMenuUI::kQieMaiEvent});
}

TEST_F(GameBtnMenuUITest, AnEntrySetAgainKeepsItsLookOnTheStageOnTopOfTheMenu) {
    auto menu = build("yuyin");
    menu->showKickPlayerUnableBtn();
    const auto unable = menu->getChildByName("KickPlayerUnablePic");
    ASSERT_NE(unable, nullptr);
    // Counts how often the look leaves the stage. Its place among the children alone would not
    // show this, because a look removed and added again also ends up on top.
    int left = 0;
    const auto leaving = unable->addEventListener(platform::DisplayObject::kRemovedFromStageEvent,
                                                  [&left] { ++left; });
    // Another entry set in between: the look set again is moved up, as a look put back is.
    menu->showFangZhuKickBtn();
    // The look must move to the top without leaving the stage: the counter stays at 0 although the
    // child order changes.
    menu->showKickPlayerUnableBtn();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(menu->children().back(), unable);
    menu->showKickPlayerBtn();
    // Only the real swap to the other look takes it off, and just once.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(menu->getChildByName("KickPlayerUnablePic"), nullptr);
    EXPECT_EQ(menu->children().back()->name(), "KickPlayerPic");
}

TEST_F(GameBtnMenuUITest, TheRefreshEntryRaisesOnlyWhileEnabled) {
    auto menu = build("yuyin");
    // The click event is heard on the button itself, not on the menu, so build() does not cover it
    // and it needs its own listener.
    listeners.push_back(menu->getRefreshBtn()->addEventListener(
        "CommonBtnClickEvent", [this] { raised.push_back("CommonBtnClickEvent"); }));
    ASSERT_TRUE(tapOn(*menu->getRefreshBtn()));
    EXPECT_TRUE(raised.empty());
    // 0 enables the entry and 1 disables it, the reverse of what a flag might suggest.
    menu->showRefreshBtn(0);
    ASSERT_TRUE(tapOn(*menu->getRefreshBtn()));
    EXPECT_EQ(raised, std::vector<std::string>{"CommonBtnClickEvent"});
    menu->showRefreshBtn(1);
    ASSERT_TRUE(tapOn(*menu->getRefreshBtn()));
    // Still the one event from the enabled tap: the tap after disabling added none.
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(GameBtnMenuUITest, TheTextMenuSwapsItsMusicButtonsAndIgnoresTheMicrophoneSwitch) {
    auto menu = build("text");
    // The text menu has no microphone entry, so both calls must leave its children as they were,
    // order included.
    const auto before = shownNames(*menu);
    menu->showQieMaiBtn();
    menu->showQieMaiUnableBtn();
    EXPECT_EQ(shownNames(*menu), before);
    // With music on, the menu offers the button that turns it off, so tapping it raises
    // kMusicOffTapped. With music off, the other button takes its place and raises kMusicOnTapped.
    menu->showBgMusic(true);
    ASSERT_TRUE(tapOn(*menu->getChildByName("CloseMusicBtnNormalPic")));
    menu->showBgMusic(false);
    EXPECT_EQ(menu->getChildByName("CloseMusicBtnNormalPic"), nullptr);
    ASSERT_TRUE(tapOn(*menu->getChildByName("OpenMusicBtnNormalPic")));
    ASSERT_TRUE(tapOn(*menu->getChildByName("PangGuanZheNormalBtnTextPic")));
    ASSERT_TRUE(tapOn(*menu->getChildByName("MsgConfirmCloseBtnPic")));
    EXPECT_EQ(raised, (std::vector<std::string>{std::string(TableScreen::Events::kMusicOffTapped),
                                                std::string(TableScreen::Events::kMusicOnTapped),
                                                GameBtnMenuUI::kPangGuanZheEvent,
                                                GameBtnMenuUI::kCloseEvent}));
}

TEST_F(GameBtnMenuUITest, OnIphone4TheSecondRowOverlapsTheFirstByThree) {
    for (const char* type : {"iphone4", "iphone5", ""}) {
        SCOPED_TRACE(type);
        auto menu = build("yuyin", type);
        const auto refresh = menu->getRefreshBtn();
        const auto ownerKick = menu->getChildByName("FangZhuKickSelPic");
        // The second row is measured from the refresh button's real height h. On iphone4 it starts
        // at 2 + h - 3 = h - 1, elsewhere at 9 + h + 20 = h + 29, so the check holds for whatever
        // height the picture has.
        const double refreshBottom = refresh->y() + refresh->height();
        // Compared as std::string, since comparing two char pointers would compare addresses.
        const bool iphone4 = std::string(type) == "iphone4";
        EXPECT_EQ(refresh->y(), iphone4 ? 2 : 9);
        EXPECT_DOUBLE_EQ(ownerKick->y(), refreshBottom + (iphone4 ? -3 : 20));
        // Device screens draw the first entries in device pixels, scaled back.
        EXPECT_EQ(menu->getChildByName("MoFaDisabledPic")->scaleX(),
                  std::string(type).empty() ? 1 : 0.5);
        menu->closeGameBtnMenuUI();
        EXPECT_EQ(menu->parent(), nullptr);
        // The menu has no parent by now, so this covers closing a menu that is already closed.
        menu->closeGameBtnMenuUI();
    }
}

}  // namespace
}  // namespace zado::ui::table
