/*
 * Checks how the discover screen is laid out and which event each of its buttons raises. The
 * fixture centres one screen on the design area, puts it on the stage and notes in `raised` the
 * name of each event it hears, in order. The layout test reads positions straight from the
 * children, while the tap tests go through the stage and compare `raised` with what they expect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/lobby/DiscoverUI.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/DefinitionEventName.h"

using zado::ui::lobby::DiscoverUI;
using zado::ui::lobby::LobbyShell;
using zado::util::DefinitionEventName;

namespace {

class DiscoverUITest : public ShellFixture {
protected:
    DiscoverUITest() {
        // Where the lobby shell puts it: centred on the design screen.
        zado::ui::shell::DialogParts::centreOnDesignArea(*discover);
        stage.addChild(discover);
        // Each listener keeps a copy of the pointer, not of the string, and runs long after this
        // loop. The strings therefore have to outlive the fixture, as the event name constants do.
        for (const std::string* event :
             {&LobbyShell::Events::kSelectGame, &LobbyShell::Events::kLeaderboards,
              &DefinitionEventName::CLICKFAMILYBTN, &DefinitionEventName::CLICKFRIENDCENTERBTN,
              &DefinitionEventName::CLICKSHITUXINXIBTN,
              &DefinitionEventName::CLICKHUNLIDIANTANGBTN}) {
            listeners.push_back(
                discover->addEventListener(*event, [this, event] { raised.push_back(*event); }));
        }
    }

    std::shared_ptr<DiscoverUI> discover = std::make_shared<DiscoverUI>();
    std::vector<platform::Subscription> listeners;
    std::vector<std::string> raised;
};

TEST_F(DiscoverUITest, TheBackgroundLiesBeneathSixButtonsThreeToARowFortyApart) {
    // One background, the two named buttons and the four community entries make seven. The check
    // stops the test when it fails, so the fixed indices below are not read from a shorter list.
    ASSERT_EQ(discover->numChildren(), 7u);
    EXPECT_EQ(discover->getChildAt(0)->name(), "DiscoverBGPic");
    EXPECT_EQ(discover->getChildAt(1), discover->selectGameBtn());
    EXPECT_EQ(discover->getChildAt(2), discover->paiHangBtn());
    for (std::size_t entry = 0; entry < DiscoverUI::kCommunityEntries; ++entry) {
        EXPECT_EQ(discover->getChildAt(3 + entry), discover->communityBtns()[entry]);
    }
    // The third of the first row, then the second row from the left.
    const double kPositions[4][2] = {{47 + 2 * (182 + 40), 150},
                                     {47, 150 + 172 + 40},
                                     {47 + 182 + 40, 150 + 172 + 40},
                                     {47 + 2 * (182 + 40), 150 + 172 + 40}};
    // Entry 0 closes the first row at x = 47 + 2 * 222 = 491, y = 150; entries 1 to 3 fill the
    // second row at y = 362.
    for (std::size_t entry = 0; entry < DiscoverUI::kCommunityEntries; ++entry) {
        EXPECT_EQ(discover->communityBtns()[entry]->x(), kPositions[entry][0]) << entry;
        EXPECT_EQ(discover->communityBtns()[entry]->y(), kPositions[entry][1]) << entry;
    }

    const auto& select = *discover->selectGameBtn();
    const auto& paiHang = *discover->paiHangBtn();
    EXPECT_EQ(select.x(), 47);
    EXPECT_EQ(select.y(), 150);
    EXPECT_EQ(select.width(), 182);
    EXPECT_EQ(paiHang.x(), 47 + 182 + 40);
    EXPECT_EQ(paiHang.y(), 150);
    // The 720 x 1165 picture centred on the 720 x 1280 design screen.
    EXPECT_EQ(discover->x(), 0);
    // The divisor is 2.0 because the rest is odd: 115 / 2.0 is 57.5, where integer division would
    // expect 57.
    EXPECT_EQ(discover->y(), (1280 - 1165) / 2.0);
}

TEST_F(DiscoverUITest, EachButtonRaisesItsOwnEventOnEveryTap) {
    const struct {
        const char* button;
        const std::string& event;
    } kCases[] = {{"selectGameBtn", LobbyShell::Events::kSelectGame},
                  {"paiHangBtn", LobbyShell::Events::kLeaderboards},
                  {"familyBtn", DefinitionEventName::CLICKFAMILYBTN},
                  {"friendCenterBtn", DefinitionEventName::CLICKFRIENDCENTERBTN},
                  {"shiTuXinXiBtn", DefinitionEventName::CLICKSHITUXINXIBTN},
                  {"hunYinDianTangBtn", DefinitionEventName::CLICKHUNLIDIANTANGBTN}};
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.button);
        // Emptied for each button, so that the comparison below sees this button's two taps alone.
        raised.clear();
        ASSERT_TRUE(tapOn(*discover->getChildByName(entry.button)));
        // The button stays enabled: a second tap raises again.
        ASSERT_TRUE(tapOn(*discover->getChildByName(entry.button)));
        // The whole list is compared, so a tap that also raised one of the other five events would
        // fail here.
        EXPECT_EQ(raised, (std::vector<std::string>{entry.event, entry.event}));
    }
}

TEST_F(DiscoverUITest, ATapOnTheBackgroundRaisesNothing) {
    // On the screen itself this is y = 1000 - 57.5 = 942.5, well below the second row, which
    // starts at 362, and still on the 1165 high picture.
    tap(360, 1000);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
