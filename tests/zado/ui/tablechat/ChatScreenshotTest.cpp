// Draws the room chat panel with lines in its GPU log, the night panel, the chat overlay and
// the quick-phrase picker as the player sees them, keeps the pictures under the build folder
// (tablechat_shots) for a person to look at, and checks that the log's lines show through
// the panel: the pixels over the log change when lines are added.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/ui/tablechat/QuickChatUI.h"
#include "zado/ui/tablechat/RoomChatUI.h"
#include "zado/ui/tablechat/RoomNightChatUI.h"
#include "zado/ui/tablechat/TableChatUI.h"

namespace zado::ui::tablechat {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

class ChatScreenshotTest : public ShellFixture {
protected:
    ChatScreenshotTest() {
        std::filesystem::create_directories(folder);
        gpu->showGameLogicGpuUI();
    }
    // The frame's pixels, row by row.
    std::vector<uint32_t> shoot(const std::string& name) {
        loop.advance(20);
        renderer.render();
        EXPECT_TRUE(renderer.writePng((folder / (name + ".png")).string())) << name;
        std::vector<uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(renderer.frame().pixel(x, y));
            }
        }
        return pixels;
    }
    static int changedPixels(const std::vector<uint32_t>& before,
                             const std::vector<uint32_t>& after, int x0, int y0, int x1, int y1) {
        int changed = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
                changed += before[at] != after[at] ? 1 : 0;
            }
        }
        return changed;
    }

    const std::filesystem::path folder = std::filesystem::path(ZADO_BINARY_DIR) / "tablechat_shots";
    std::shared_ptr<lobby::GameGpuUI> gpu =
        stage.gpuRoot().addChild(std::make_shared<lobby::GameGpuUI>());
    platform::Renderer renderer{stage, kWidth, kHeight};
};

TEST_F(ChatScreenshotTest, TheRoomChatLogShowsThroughItsPanel) {
    auto panel = stage.addChild(RoomChatUI::create(gpu->getGameChatPane()));
    panel->setTableId(12);
    panel->initChatText();
    const auto before = shoot("RoomChatUI_empty");
    panel->addChatText(ChatEntry{ChatLineMarkup::paragraph({{"#fffedc", "【公共】"},
                                                            {"#fffedc", "Wolf-"},
                                                            {"#fffedc", "alice:"},
                                                            {"#fffedc", "大家好"}})});
    panel->addFaGuanChatText(std::string("1号投给了2号"));
    panel->addFaGuanChatText(std::string("请3号玩家请发言"));
    EXPECT_GT(changedPixels(before, shoot("RoomChatUI"), 20, 140, 700, 260), 400);
}

TEST_F(ChatScreenshotTest, TheNightPanelOverlayAndPickerDraw) {
    auto night = stage.addChild(std::make_shared<RoomNightChatUI>());
    night->setY(995 - 600);
    night->initChatText(ChatLineMarkup::teamBanner(false));
    night->addSystemTeamChatText(std::string("2号是卧底"));
    auto picker = stage.addChild(std::make_shared<QuickChatUI>());
    picker->setPosition((kWidth - picker->width()) / 2, 40);
    const auto plain = shoot("RoomNightChatUI_QuickChatUI");
    auto overlay = stage.addChild(std::make_shared<TableChatUI>());
    overlay->setInputChatText("今天出3号");
    // The overlay dims the whole screen.
    EXPECT_GT(changedPixels(plain, shoot("TableChatUI"), 0, 0, kWidth, kHeight),
              kWidth * kHeight / 2);
}

}  // namespace
}  // namespace zado::ui::tablechat
