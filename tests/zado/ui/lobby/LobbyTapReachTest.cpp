// Every control of the shell's and the lobby's screens takes a tap at its centre: no picture
// laid over it for its looks (a light, a frame, a scene) takes the tap instead.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "support/FakeShell.h"
#include "support/OverlayStandInUI.h"
#include "support/ShellFixture.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/lobby/FindRoomUI.h"
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/shell/BottomFunctionUI.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/LoginInUI.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/ui/shell/SelectGameTypeUI.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

using namespace zado::ui;
using zado::testsupport::TestFinger;

namespace {

// Puts a line break before each entry, so a list streamed after a screen's name starts on its own
// line. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

class LobbyTapReachTest : public ShellFixture {
protected:
    // Fills in the user before handing it to the lobby and attaches the lobby last. The entity is
    // the fixture's own, so a test can pass the same one to the pages it opens.
    std::shared_ptr<lobby::GameChoiceTableScrollPane> showLobby() {
        auto gpu = stage.gpuRoot().addChild(std::make_shared<lobby::GameGpuUI>());
        auto lobby = std::make_shared<lobby::GameChoiceTableScrollPane>(
            std::make_shared<killrw::RenWuUtil>(), gpu,
            zado::testsupport::OverlayStandInUI::makers(), loop);
        me->setUrl("http://service");
        me->setUsername("玩家甲");
        lobby->setMyUserEntity(me);
        return stage.addChild(lobby);
    }
    // Compares with an empty list instead of testing for emptiness, so a failure prints the
    // controls it found. The search covers the whole stage, so a view left over from an earlier
    // check takes part in the next one. A failure does not stop the test, and the remaining
    // screens are still checked.
    void expectEveryControlReachable(const std::string& screen) {
        EXPECT_EQ(TestFinger::unreachableControls(stage, stage), std::vector<std::string>{})
            << screen << joined(TestFinger::unreachableControls(stage, stage));
    }

    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster{http};
    zado::testsupport::FakeShell shell;
    std::shared_ptr<zado::entity::UserEntity> me = std::make_shared<zado::entity::UserEntity>();
};

TEST_F(LobbyTapReachTest, TheShellsScreensAndDialogsTakeEveryTapOfTheirControls) {
    const struct {
        const char* screen;
        // A builder rather than a finished view: the loop calls it when the screen's turn comes.
        // Dialogs get their text and buttons inside it, so they are on the stage in their filled
        // state when they are checked.
        std::function<std::shared_ptr<platform::DisplayObject>()> show;
    } screens[] = {
        {"login", [] { return std::make_shared<shell::LoginInUI>(); }},
        {"room picker", [] { return std::make_shared<shell::SelectGameTypeUI>(); }},
        {"bottom bar",
         [] {
             return std::make_shared<shell::BottomFunctionUI>(zado::util::TableVariant::of(""));
         }},
        {"find-room", [] { return std::make_shared<lobby::FindRoomUI>(); }},
        {"message dialog",
         [] {
             auto dialog = std::make_shared<shell::MsgDiaUI>();
             dialog->setUIText("房间已满");
             dialog->showAllBtn(1);
             return dialog;
         }},
        {"confirm form",
         [] {
             auto form = std::make_shared<shell::ConfirmForm>();
             form->setJLabelText("确定离开吗？");
             form->showQDBtn();
             form->showCancelBtn();
             return form;
         }},
        {"ask form",
         [this] {
             // Captures the fixture because this form, unlike the other entries, takes the event
             // loop.
             auto form = std::make_shared<shell::CommonAskForm>(loop);
             form->showAskFormInfo(1, "是否同意？");
             return form;
         }},
    };
    for (const auto& screen : screens) {
        auto view = stage.addChild(screen.show());
        expectEveryControlReachable(screen.screen);
        // Without the removal the next screen would lie over this one, and the controls it covers
        // would be reported against the wrong name.
        stage.removeChild(view.get());
    }
}

TEST_F(LobbyTapReachTest, TheLobbysPagesAndOverlaysTakeEveryTapOfTheirControls) {
    auto lobby = showLobby();
    // Checked before any page is opened, so this is the view the lobby starts with.
    expectEveryControlReachable("hall");
    const struct {
        const char* page;
        std::function<void()> show;
    } pages[] = {
        {"discover", [&] { lobby->showDiscoverUI(); }},
        {"leaderboard", [&] { lobby->showPaiHangBang(me); }},
        {"personal", [&] { lobby->showLobbyRenWuInfoUI(); }},
        {"record", [&] { lobby->showWoDeTongJi(me); }},
    };
    // The pages are opened one after another on the same lobby and none is closed explicitly.
    // Whatever an earlier page leaves on top therefore counts against the later one.
    for (const auto& page : pages) {
        page.show();
        expectEveryControlReachable(page.page);
    }
}

// Proves that the search can fail: the tests above would also pass if it reported nothing whatever
// lay on top. The first, empty result shows that the later finding comes from the added picture.
TEST_F(LobbyTapReachTest, ADecorationLaidOverAControlIsCaught) {
    auto login = stage.addChild(std::make_shared<shell::LoginInUI>());
    ASSERT_TRUE(TestFinger::unreachableControls(stage, stage).empty());
    // The light picture stretched across the whole screen, laid on top as a careless screen
    // would lay it: a display symbol that takes taps.
    auto light = login->addChild(platform::ArtLibrary::create("LightPic"));
    // Stretches the height alone to 1280; a picture 640 high gets the vertical scale 2. The
    // divisor is applied to a floating-point 1280, so the scale keeps its fraction.
    light->setScale(1, 1280.0 / light->height());
    const auto unreachable = TestFinger::unreachableControls(stage, stage);
    ASSERT_FALSE(unreachable.empty());
    EXPECT_NE(joined(unreachable).find("loginBtn"), std::string::npos) << joined(unreachable);
}

}  // namespace
