/*
 * Checks that an open community screen covers the lobby around it and gives it back on closing.
 * The fixture puts a lobby shell with real family, forum and wedding hall screens on the stage,
 * opens the discover tab and counts the taps that reach the family button. The tests open a
 * screen, answer its web request by hand, then tap and hit-test beside it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "support/OverlayStandInUI.h"
#include "support/SharedPromptFeedback.h"
#include "support/ShellFixture.h"
#include "zado/community/FamilyUI.h"
#include "zado/community/ForumUI.h"
#include "zado/community/HunLiDianTangUI.h"
#include "zado/ui/community/CommunityFrame.h"
#include "zado/ui/lobby/DiscoverUI.h"
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/util/DefinitionEventName.h"

using zado::testsupport::TestFinger;
using zado::ui::community::CommunityFrame;
using zado::ui::lobby::GameChoiceTableScrollPane;
using zado::ui::lobby::LobbyScreenMakers;
using zado::util::DefinitionEventName;

namespace {

// The lobby's discover screen with the real community screens over it: the 480 x 320 layouts
// leave the discover buttons above them and the design screen below them in sight.
class CommunityCoverTest : public ShellFixture {
protected:
    CommunityCoverTest() {
        auto renWuUtil = std::make_shared<killrw::RenWuUtil>();
        LobbyScreenMakers makers = zado::testsupport::OverlayStandInUI::makers();
        makers.discover = [] { return std::make_shared<zado::ui::lobby::DiscoverUI>(); };
        makers.family = zado::community::FamilyUI::maker(poster, loop);
        makers.zadoAllPost = zado::community::ForumUI::maker(
            poster, renWuUtil, "zadoAllPostUI", zado::community::ForumUI::kZadoAllPost, loop);
        makers.hunLiDianTang =
            zado::community::HunLiDianTangUI::maker(poster, feedback, renWuUtil, loop);
        auto gpu = stage.gpuRoot().addChild(std::make_shared<zado::ui::lobby::GameGpuUI>());
        shell = stage.addChild(
            std::make_shared<GameChoiceTableScrollPane>(renWuUtil, gpu, std::move(makers), loop));
        me->setUrl("http://service");
        shell->setMyUserEntity(me);
        shell->showFunctionUI(GameChoiceTableScrollPane::DISCOVER_TAB);
        listening.push_back(
            shell->addEventListener(DefinitionEventName::CLICKFAMILYBTN, [this] { ++familyTaps; }));
    }

    // What lies on top at a point of the design screen.
    std::string topAt(double x, double y) {
        const platform::DisplayObject* hit = stage.hitTarget({x, y});
        return hit ? hit->name() : "";
    }

    // The poster works on this client, and the makers take the poster and feedback. All three are
    // declared before the shell and so outlive the fixture's hold on it.
    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster{http};
    zado::testsupport::SharedPromptFeedback feedback;
    std::shared_ptr<zado::entity::UserEntity> me = std::make_shared<zado::entity::UserEntity>();
    std::shared_ptr<GameChoiceTableScrollPane> shell;
    int familyTaps = 0;
    std::vector<platform::Subscription> listening;
};

TEST_F(CommunityCoverTest, TheLobbyBesideAnOpenCommunityScreenTakesNoTapUntilItCloses) {
    struct Screen {
        const char* name;
        void (GameChoiceTableScrollPane::*open)(const std::shared_ptr<zado::entity::UserEntity>&);
        const char* reply;
        const char* closeButton;
    };
    const Screen screens[] = {
        {"family", &GameChoiceTableScrollPane::showFamilyBtn, "<r><mp>0</mp></r>", "GuanBiBtn"},
        {"forum", &GameChoiceTableScrollPane::showZadoAllPost, "<root/>", "SmallCloseBtn"},
        {"wedding hall", &GameChoiceTableScrollPane::showHunYinDianTang, "<root/>", "GuanBiBtn"},
    };
    // The layout is 320 high before scaling, so this is 100 below the scaled frame's lower edge:
    // beside the screen, where the lobby would otherwise take the tap.
    const double below = CommunityFrame::kTop + 320 * CommunityFrame::kScale + 100;
    for (const Screen& screen : screens) {
        ((*shell).*screen.open)(me);
        // Answers the newest request, so opening the screen must have sent one.
        http.respond(http.requestCount() - 1, screen.reply);
        EXPECT_FALSE(TestFinger::tap(stage, "familyBtn")) << screen.name;
        EXPECT_EQ(familyTaps, 0) << screen.name;
        EXPECT_EQ(topAt(360, below), CommunityFrame::kCoverName) << screen.name;
        ASSERT_TRUE(TestFinger::tap(stage, screen.closeButton)) << screen.name;
        EXPECT_NE(topAt(360, below), CommunityFrame::kCoverName) << screen.name;
        ASSERT_TRUE(TestFinger::tap(stage, "familyBtn")) << screen.name;
        EXPECT_EQ(familyTaps, 1) << screen.name;
        // All three screens share one lobby and one counter, so it starts from 0 again for the
        // next.
        familyTaps = 0;
    }
}

// The request is left unanswered here: the cover comes with the reply, not with the call that
// opens the screen.
TEST_F(CommunityCoverTest, AFamilyScreenThatShowsNothingYetLeavesTheLobbyUsable) {
    shell->showFamilyBtn(me);
    EXPECT_TRUE(TestFinger::tap(stage, "familyBtn"));
}

}  // namespace
