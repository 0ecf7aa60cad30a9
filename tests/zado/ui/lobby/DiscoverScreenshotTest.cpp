// Renders the discover screen, the drift-bottle strip and the two password dialogs as the
// player sees them, and keeps the pictures under the build folder (lobby_shots) for a person
// to look at. Each is drawn twice, once without what it exists to show (the buttons, the typed
// password, the message): the check is that those pixels change where the view lies.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/ConfirmPasswdRoomCreate.h"
#include "zado/ui/lobby/ConfirmPasswdRoomEnter.h"
#include "zado/ui/lobby/DiscoverUI.h"
#include "zado/ui/lobby/FlowBottleMsgUI.h"
#include "zado/ui/shell/DialogParts.h"

using zado::testsupport::TestFinger;
using namespace zado::ui::lobby;

namespace {

// The size of the rendered picture, used for the background, the renderer and the pixel index
// alike, so the three always agree.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// One picture: shows its view with or without its content and gives the views whose area
// must change between the two.
struct ShotCase {
    const char* name;
    // The least share of the area's pixels that must change.
    double minimumShare;
    // The returned pointers do not own their views. The host keeps them alive, so they must be
    // read before its children are removed.
    std::function<std::vector<const platform::DisplayObject*>(platform::Stage&,
                                                              platform::Sprite& host, bool)>
        show;
};

// Positions the view before it joins the host, for a dialog that does not place itself.
template <typename Dialog>
std::shared_ptr<Dialog> centred(platform::Sprite& host) {
    auto view = std::make_shared<Dialog>();
    zado::ui::shell::DialogParts::centreOnDesignArea(*view);
    return host.addChild(view);
}

const std::vector<ShotCase>& shotCases() {
    static const std::vector<ShotCase> kCases{
        {"DiscoverUI", 0.3,
         [](platform::Stage&, platform::Sprite& host, bool withContent) {
             auto discover = centred<DiscoverUI>(host);
             // Hiding the buttons keeps them in the tree, so both pictures differ in nothing but
             // their pixels.
             discover->selectGameBtn()->setVisible(withContent);
             discover->paiHangBtn()->setVisible(withContent);
             return std::vector<const platform::DisplayObject*>{discover->selectGameBtn().get(),
                                                                discover->paiHangBtn().get()};
         }},
        {"FlowBottleMsgUI", 0.02,
         [](platform::Stage&, platform::Sprite& host, bool withContent) {
             auto strip = host.addChild(std::make_shared<FlowBottleMsgUI>());
             strip->setPosition(20, 600);
             strip->showFlowBottleBtnPic(0);
             // The strip and its button are shown in both pictures, so only the message can make
             // the difference.
             strip->setMsgText(withContent ? "有人捡到了你的漂流瓶" : "");
             return std::vector<const platform::DisplayObject*>{strip->msgTextUI().get()};
         }},
        {"ConfirmPasswdRoomEnter", 0.02,
         [](platform::Stage& stage, platform::Sprite& host, bool withContent) {
             auto dialog = host.addChild(std::make_shared<ConfirmPasswdRoomEnter>());
             if (withContent) {
                 // The text goes through the stage like a player's typing, so the dialog must
                 // already be on the host.
                 TestFinger::type(stage, dialog->passwdField(), "abc123");
             }
             return std::vector<const platform::DisplayObject*>{&dialog->passwdField()};
         }},
        {"ConfirmPasswdRoomCreate", 0.02,
         [](platform::Stage& stage, platform::Sprite& host, bool withContent) {
             auto dialog = host.addChild(std::make_shared<ConfirmPasswdRoomCreate>());
             if (withContent) {
                 TestFinger::type(stage, dialog->passwdField1(), "abcd");
                 TestFinger::type(stage, dialog->passwdField2(), "abcd");
             }
             return std::vector<const platform::DisplayObject*>{&dialog->passwdField1(),
                                                                &dialog->passwdField2()};
         }},
    };
    return kCases;
}

class DiscoverScreenshotTest : public ShellFixture {
protected:
    // The members are initialised before this body runs, so the host is already on the stage and
    // the folder path is set. Inserting at index 0 puts the blue screen beneath the host.
    DiscoverScreenshotTest() {
        // A lobby-like screen beneath, so the dimming shows.
        auto screen = stage.addChildAt(std::make_shared<platform::Sprite>(), 0);
        screen->graphics().beginFill(0x3A6EA5);
        screen->graphics().drawRect(0, 0, kWidth, kHeight);
        screen->graphics().endFill();
        std::filesystem::create_directories(folder);
    }

    // Renders the stage as it stands, writes the picture and returns a copy of its pixels row by
    // row, 720 * 1280 = 921600 of them. The copy outlives the renderer, which the later comparison
    // needs.
    std::vector<uint32_t> shoot(const std::string& name) {
        platform::Renderer renderer(stage, kWidth, kHeight);
        renderer.render();
        const auto path = folder / (name + ".png");
        // A failed write is reported but does not stop the test, so the pixels are still compared.
        EXPECT_TRUE(renderer.writePng(path.string())) << path;
        std::vector<uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels[static_cast<std::size_t>(y) * kWidth + x] = renderer.frame().pixel(x, y);
            }
        }
        return pixels;
    }

    const std::filesystem::path folder = std::filesystem::path(ZADO_BINARY_DIR) / "lobby_shots";
    std::shared_ptr<platform::Sprite> host = stage.addChild(std::make_shared<platform::Sprite>());
};

TEST_F(DiscoverScreenshotTest, EachViewDrawsItsContentWhereItLies) {
    for (const ShotCase& shot : shotCases()) {
        SCOPED_TRACE(shot.name);
        shot.show(stage, *host, false);
        const auto without = shoot(std::string(shot.name) + "_without_content");
        // Takes the first view away before the second is drawn; otherwise both would lie in the
        // second picture.
        host->removeChildren();
        const auto areas = shot.show(stage, *host, true);
        const auto with = shoot(shot.name);
        for (const platform::DisplayObject* area : areas) {
            SCOPED_TRACE(area->name());
            const platform::Rectangle box = area->getBounds(nullptr);
            // An area without size has no pixels to count, so the test stops before the loops.
            ASSERT_GT(box.width * box.height, 0);
            int changed = 0;
            int total = 0;
            for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
                for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width);
                     ++x) {
                    // The same row-by-row index as in shoot: the point 169,174 is 174 * 720 + 169
                    // = 125449. The area has to lie inside the picture for this to hold.
                    const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
                    changed += with[at] != without[at] ? 1 : 0;
                    ++total;
                }
            }
            // The share must be exceeded, not just reached. For an area of 144 by 20 pixels, 0.02
            // of 2880 is 57.6, so at least 58 pixels have to change.
            EXPECT_GT(changed, shot.minimumShare * total);
        }
        // Empties the host for the next case; the pointers in areas must not be used after this.
        host->removeChildren();
    }
}

}  // namespace
