#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/lobby/DiscoverUI.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/shell/DialogParts.h"

using zado::ui::lobby::DiscoverUI;
using zado::ui::lobby::LobbyShell;

namespace {

class DiscoverUITest : public ShellFixture {
protected:
    DiscoverUITest() {
        // Where the lobby shell puts it: centred on the design screen.
        zado::ui::shell::DialogParts::centreOnDesignArea(*discover);
        stage.addChild(discover);
        for (const std::string* event :
             {&LobbyShell::Events::kSelectGame, &LobbyShell::Events::kLeaderboards}) {
            listeners.push_back(
                discover->addEventListener(*event, [this, event] { raised.push_back(*event); }));
        }
    }

    std::shared_ptr<DiscoverUI> discover = std::make_shared<DiscoverUI>();
    std::vector<platform::Subscription> listeners;
    std::vector<std::string> raised;
};

TEST_F(DiscoverUITest, TheBackgroundLiesBeneathTwoButtonsInOneRowFortyApart) {
    ASSERT_EQ(discover->numChildren(), 3u);
    EXPECT_EQ(discover->getChildAt(0)->name(), "DiscoverBGPic");
    EXPECT_EQ(discover->getChildAt(1), discover->selectGameBtn());
    EXPECT_EQ(discover->getChildAt(2), discover->paiHangBtn());

    const auto& select = *discover->selectGameBtn();
    const auto& paiHang = *discover->paiHangBtn();
    EXPECT_EQ(select.x(), 47);
    EXPECT_EQ(select.y(), 150);
    EXPECT_EQ(select.width(), 182);
    EXPECT_EQ(paiHang.x(), 47 + 182 + 40);
    EXPECT_EQ(paiHang.y(), 150);
    // The 720 x 1165 picture centred on the 720 x 1280 design screen.
    EXPECT_EQ(discover->x(), 0);
    EXPECT_EQ(discover->y(), (1280 - 1165) / 2.0);
}

TEST_F(DiscoverUITest, EachButtonRaisesItsOwnEventOnEveryTap) {
    const struct {
        const char* button;
        const std::string& event;
    } kCases[] = {{"selectGameBtn", LobbyShell::Events::kSelectGame},
                  {"paiHangBtn", LobbyShell::Events::kLeaderboards}};
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.button);
        raised.clear();
        ASSERT_TRUE(tapOn(*discover->getChildByName(entry.button)));
        // The button stays enabled: a second tap raises again.
        ASSERT_TRUE(tapOn(*discover->getChildByName(entry.button)));
        EXPECT_EQ(raised, (std::vector<std::string>{entry.event, entry.event}));
    }
}

TEST_F(DiscoverUITest, ATapOnTheBackgroundRaisesNothing) {
    tap(360, 1000);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
