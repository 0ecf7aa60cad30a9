/*
 * Runs the lobby controller with a real ScrollPaneLobbyShell and checks how the two move screens
 * in and out of the shell's pane. The fixture swaps the discover, leaderboard and family screens
 * for plain sprites whose opening callbacks record their arguments. Tests click the controller's
 * bottom functions, dispatch events on the discover sprite or deliver server messages, then look
 * at parents, recorded calls and prompts. The user record is shared, so renaming the user between
 * steps shows whether the information panel was refreshed.
 */
#include "zado/ui/lobby/ScrollPaneLobbyShell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/ViewFinder.h"
#include "support/LobbyFixture.h"
#include "support/OverlayStandInUI.h"
#include "zado/ui/lobby/DiscoverUI.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {
namespace {

using userplayer::ChoiceSeat;
using util::DefinitionEventName;

// The lobby controller with the real lobby shell; the discover screen and the leaderboards
// are plain views that note what the shell's record showed when they were opened.
class ScrollPaneLobbyShellTest : public testsupport::LobbyFixture {
protected:
    ScrollPaneLobbyShellTest() {
        user->setUsername("玩家甲");
        // The factory runs while the fixture is being constructed; the sprites it captures through
        // this are member initialisers and so exist before the constructor body starts.
        rebuildChoiceSeat([this](std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
            LobbyScreenMakers makers = zado::testsupport::OverlayStandInUI::makers();
            makers.discover = [this] { return discover; };
            makers.leaderboards = [this] {
                return LobbyScreenMakers::Overlay{
                    leaderboards, [this](const LobbyScreenMakers::Record& record) {
                        opened.push_back(record ? record->getUsername() : "none");
                        // The panel is searched inside the callback, so the flag tells whether it
                        // showed the name at the moment of opening. A refresh that came only
                        // afterwards would leave it false.
                        panelNamedAtOpening = panelShows(record->getUsername());
                    }};
            };
            makers.family = [this] {
                return LobbyScreenMakers::CommunityOverlay{
                    family, [this](const LobbyScreenMakers::Record& record,
                                   const std::shared_ptr<socketdata::MessageSink>& gameSocket) {
                        // Keeps the pointers themselves, so a test can check that the very same
                        // record and socket were passed and not equal ones.
                        familyEntries.push_back({record, gameSocket});
                        panelNamedAtOpening = panelShows(record->getUsername());
                    }};
            };
            main::TableMakers::makeGpuViewHolder();
            // The member keeps the shell under its concrete type, which gives the tests access to
            // pane().
            real = std::make_shared<ScrollPaneLobbyShell>(std::move(renWuUtil),
                                                          ChoiceSeat::gameGpuUI, makers, loop);
            return real;
        });
        handOver();
    }
    bool panelShows(const std::string& text) const {
        return platform::ViewFinder::containsText(*real->pane()->lobbyRenWuInfoUI(), text);
    }

    std::shared_ptr<platform::Sprite> discover = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> leaderboards = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> family = std::make_shared<platform::Sprite>();
    std::shared_ptr<ScrollPaneLobbyShell> real;
    std::vector<std::string> opened;
    std::vector<std::pair<LobbyScreenMakers::Record, std::shared_ptr<socketdata::MessageSink>>>
        familyEntries;
    bool panelNamedAtOpening = false;
};

TEST_F(ScrollPaneLobbyShellTest, TheControllerShowsTheRealShellWithItsHall) {
    ASSERT_EQ(choiceSeat->lobbyShell(), real);
    EXPECT_EQ(real->view()->parent(), choiceSeat.get());
    EXPECT_EQ(real->pane()->youXiDaTingUI()->parent(), real->pane().get());
    deliver({"FourChairStatusDataOver", "0", "1,0,3,-1", "2,0,0,-1", "3,1,13,-1", "3"});
    EXPECT_TRUE(real->getInitFlag());
    EXPECT_EQ(gpuRoot->displayGpuUI(), ChoiceSeat::gameGpuUI);
    // The cast to a reference throws std::bad_cast when the holder has another type, which fails
    // the test.
    const auto& holder = dynamic_cast<const GameGpuUI&>(*ChoiceSeat::gameGpuUI);
    EXPECT_EQ(holder.gameLobbyGpuUI()->parent(), &holder);
}

TEST_F(ScrollPaneLobbyShellTest, ThePersonalTabAndTheLeaderboardsOpenWithThePanelRefreshed) {
    choiceSeat->clickBottomFunction(ChoiceSeat::PERSONAL_PAGE);
    EXPECT_TRUE(panelShows("玩家甲"));

    // The panel already shows the first name here, so the second can only appear through a new
    // refresh before the leaderboards open.
    user->setUsername("玩家乙");
    discover->dispatchEvent(LobbyShell::Events::kLeaderboards);
    EXPECT_EQ(opened, std::vector<std::string>{"玩家乙"});
    EXPECT_TRUE(panelNamedAtOpening);
    EXPECT_EQ(leaderboards->parent(), real->pane().get());
}

TEST_F(ScrollPaneLobbyShellTest, TheFamilyEntryOpensTheFamilyScreenWithRecordAndSocket) {
    choiceSeat->clickBottomFunction(ChoiceSeat::PERSONAL_PAGE);
    user->setUsername("玩家乙");
    discover->dispatchEvent(DefinitionEventName::CLICKFAMILYBTN);
    ASSERT_EQ(familyEntries.size(), 1u);
    EXPECT_EQ(familyEntries[0].first, user);
    EXPECT_EQ(familyEntries[0].second, sink);
    EXPECT_TRUE(panelNamedAtOpening);
    EXPECT_EQ(family->parent(), real->pane().get());
    // The last child is drawn on top, so this checks that the family screen covers the rest of the
    // pane.
    EXPECT_EQ(real->pane()->getChildAt(real->pane()->numChildren() - 1), family);

    // The game server's join or leave notice refreshes the screen's data, shown or not.
    real->pane()->removeChild(family.get());
    deliver({"JoinOrLeaveFamily", "-1"});
    ASSERT_EQ(familyEntries.size(), 2u);
    EXPECT_EQ(familyEntries[1].second, sink);
    // The callback ran a second time, yet the screen was not put back into the pane: the notice
    // renews data without opening anything.
    EXPECT_EQ(family->parent(), nullptr);
    EXPECT_TRUE(promptShows("您已经离开了家族。"));
}

TEST_F(ScrollPaneLobbyShellTest, SelectGameTakesTheLobbyScreensAwayAndLeavesTheLobby) {
    int left = 0;
    // The subscription is held in a local for the rest of the test. left is declared before it, so
    // the counter captured by reference outlives the listener.
    const auto leaving =
        choiceSeat->addEventListener(DefinitionEventName::BACKGAMELOBBY, [&left] { ++left; });
    choiceSeat->clickDiscoverNormal();
    // The discover screen and the GPU view are put up first, so that the null checks below show a
    // removal and not something that was never shown.
    ASSERT_EQ(discover->parent(), real->pane().get());
    gpuRoot->showGpuUI(ChoiceSeat::gameGpuUI);

    discover->dispatchEvent(LobbyShell::Events::kSelectGame);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(discover->parent(), nullptr);
    EXPECT_EQ(real->pane()->youXiDaTingUI()->parent(), nullptr);
    EXPECT_EQ(gpuRoot->displayGpuUI(), nullptr);
    EXPECT_FALSE(choiceSeat->bottomFunctionUI()->visible());
}

}  // namespace
}  // namespace zado::ui::lobby
