/*
 * Taps the bottom bar's three tabs on a stage and checks which looks are touchable and which click
 * events come out. showBar records the events by name in raised, in the order they arrive. The
 * third place holds either the personal tab or the way back to login, depending on the variant in
 * force when that rule was last applied.
 */
#include "zado/ui/shell/BottomFunctionUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/display/ViewFinder.h"
#include "support/TestFinger.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::shell {
namespace {

class BottomFunctionUITest : public ::testing::Test {
protected:
    // The art library must be open before a bar is built, which is why bars are made inside the
    // tests through showBar and not as fixture members.
    void SetUp() override {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    }
    void TearDown() override { platform::ArtLibrary::reset(); }

    std::shared_ptr<BottomFunctionUI> showBar(
        const util::TableVariant::Traits& variant = util::TableVariant::of("")) {
        auto bar = std::make_shared<BottomFunctionUI>(variant);
        stage.addChild(bar);
        for (const auto* event :
             {"ClickDiscoverNormal", "ClickLobbyNormal", "ClickPersonalNormal", "ClickBackBtn"}) {
            // event is captured by value and points to a string literal, so it stays valid after
            // the loop ends. The subscriptions are kept in the fixture, since the handlers write
            // to its raised list.
            listeners.push_back(
                bar->addEventListener(event, [this, event] { raised.push_back(event); }));
        }
        return bar;
    }

    void tapAt(const std::string& name) { EXPECT_TRUE(testsupport::TestFinger::tap(stage, name)); }

    // Looks for a view that can be touched, which is stricter than finding one by name, so a tab's
    // normal and pressed looks can be told apart.
    bool shown(const std::string& name) {
        return platform::ViewFinder::findTouchable(stage, name) != nullptr;
    }

    platform::Stage stage;
    std::vector<platform::Subscription> listeners;
    std::vector<std::string> raised;
};

TEST_F(BottomFunctionUITest, WithoutAVariantTheThirdPlaceGoesBackToLogin) {
    auto bar = showBar();
    EXPECT_TRUE(shown("backLoginBtnNormal"));
    EXPECT_FALSE(shown("personalBtnNormal"));
    EXPECT_FALSE(shown("lobbyBtnPressed")) << "nothing is pressed before the first selection";

    tapAt("backLoginBtnNormal");
    EXPECT_EQ(raised, std::vector<std::string>{"ClickBackBtn"});
    EXPECT_EQ(bar->clickType(), BottomFunctionUI::THIRD);
    EXPECT_TRUE(shown("backLoginBtnPressed"));
}

TEST_F(BottomFunctionUITest, TheTabsLieSideBySideWithoutGaps) {
    auto bar = showBar();
    const auto* discover = platform::ViewFinder::findByName(*bar, "discoverBtnNormal");
    const auto* lobby = platform::ViewFinder::findByName(*bar, "lobbyBtnNormal");
    const auto* third = platform::ViewFinder::findByName(*bar, "backLoginBtnNormal");
    EXPECT_EQ(lobby->x(), discover->x() + discover->width());
    EXPECT_EQ(third->x(), lobby->x() + lobby->width());
}

TEST_F(BottomFunctionUITest, ATapOnTheSelectedTabRaisesNothing) {
    auto bar = showBar();
    bar->clickLobbyNormal();
    // Drops whatever the selection by code raised, so that only the taps below are judged.
    raised.clear();
    // The selected tab shows its pressed look in its place.
    tapAt("lobbyBtnPressed");
    EXPECT_TRUE(raised.empty());

    tapAt("discoverBtnNormal");
    EXPECT_EQ(raised, std::vector<std::string>{"ClickDiscoverNormal"});
    EXPECT_FALSE(shown("lobbyBtnPressed"));
    EXPECT_TRUE(shown("discoverBtnPressed"));
}

TEST_F(BottomFunctionUITest, TheThirdPlaceFollowsTheVariantWhenItsSelectionChanges) {
    auto bar = showBar();
    bar->clickLobbyNormal();
    bar->setVariant(util::TableVariant::of("yuyin"));
    EXPECT_TRUE(shown("backLoginBtnNormal")) << "the rule is applied on selection changes";

    // setVariant only stores the new variant for the third place. This call applies it and swaps
    // the login tab for the personal one.
    bar->showPersonalOrBackBtnNormal();
    EXPECT_TRUE(shown("personalBtnNormal"));
    EXPECT_FALSE(shown("backLoginBtnNormal"));

    raised.clear();
    tapAt("personalBtnNormal");
    EXPECT_EQ(raised, std::vector<std::string>{"ClickPersonalNormal"});
    EXPECT_TRUE(shown("personalBtnPressed"));
}

// The constructor applies its variant at once, unlike setVariant, so the personal tab is there
// without any selection. Going back to login again takes both calls below, in this order.
TEST_F(BottomFunctionUITest, ABarBuiltInARoomShowsThePersonalTabAndForgetsItWithTheRoom) {
    auto bar = showBar(util::TableVariant::of("text"));
    EXPECT_TRUE(shown("personalBtnNormal"));
    EXPECT_FALSE(shown("backLoginBtnNormal"));

    bar->setVariant(util::TableVariant::of(""));
    bar->showPersonalOrBackBtnNormal();
    EXPECT_TRUE(shown("backLoginBtnNormal"));
    EXPECT_FALSE(shown("personalBtnNormal"));
}

}  // namespace
}  // namespace zado::ui::shell
