// Renders the lobby's screens as the player sees them and compares each with the reference
// that was looked at and kept under reference/: the game hall over its GPU table list in each
// variant with the test server's default room, and the personal tab. The fresh pictures are
// written to the build folder; set ZADO_UPDATE_LOBBY_REFERENCE=1 to write new references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DefaultRoomTables.h"
#include "platform/render/Renderer.h"
#include "support/OverlayStandInUI.h"
#include "support/PictureComparison.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/lobby/PersonalPanelRefresh.h"
#include "zado/ui/lobby/YouXiDaTingUI.h"
#include "zado/util/ApplicationConst.h"

using namespace zado::ui::lobby;
using zado::testsupport::PictureComparison;

namespace {

const std::filesystem::path kReferences =
    std::filesystem::path(ZADO_SOURCE_DIR) / "tests/zado/ui/lobby/reference";

class LobbyScreenshotTest : public ShellFixture {
protected:
    std::shared_ptr<GameGpuUI> showGpuList() {
        auto gpu = stage.gpuRoot().addChild(std::make_shared<GameGpuUI>());
        gpu->showGameLobbyGpuUI();
        return gpu;
    }
    // Renders the stage into the build folder and compares it with the kept reference.
    void expectLooksAsReference(const std::string& name) {
        platform::Renderer renderer(stage, 720, 1280);
        renderer.render();
        const auto fresh = std::filesystem::path(ZADO_BINARY_DIR) / name;
        ASSERT_TRUE(renderer.writePng(fresh.string()));
        if (std::getenv("ZADO_UPDATE_LOBBY_REFERENCE") != nullptr) {
            std::filesystem::create_directories(kReferences);
            ASSERT_TRUE(renderer.writePng((kReferences / name).string()));
        }
        const auto reference = PictureComparison::readPng(kReferences / name);
        ASSERT_NE(reference, nullptr) << "no reference at " << kReferences / name;
        ASSERT_EQ(reference->width(), renderer.frame().width());
        ASSERT_EQ(reference->height(), renderer.frame().height());
        EXPECT_LT(PictureComparison::differingShare(renderer.frame(), *reference),
                  PictureComparison::kTolerance)
            << "fresh render in " << fresh;
    }
};

class HallScreenshotTest : public LobbyScreenshotTest,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(HallScreenshotTest, TheHallLooksAsTheKeptReference) {
    const auto gpu = showGpuList();
    gpu->setVariant(zado::util::TableVariant::of(GetParam()));
    auto hall = stage.addChild(std::make_shared<YouXiDaTingUI>(gpu, loop));
    hall->setGameAllTableMessageInfo(zado::testsupport::kDefaultRoomTableCount,
                                     zado::testsupport::defaultRoomTables(), "Zado");
    loop.advance(YouXiDaTingUI::kDelayMs);
    expectLooksAsReference("hall-" + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Variants, HallScreenshotTest, ::testing::Values("yuyin", "text"));

TEST_F(LobbyScreenshotTest, ThePersonalTabLooksAsTheKeptReference) {
    auto shell = stage.addChild(std::make_shared<GameChoiceTableScrollPane>(
        std::make_shared<killrw::RenWuUtil>(), showGpuList(),
        zado::testsupport::OverlayStandInUI::makers(), loop));
    zado::entity::UserEntity me;
    me.setUsername("玩家甲<1>");
    me.setMoney(1200);
    me.setSilver(35);
    me.setWin(130);
    me.setLose(20);
    PersonalPanelRefresh::setMyRW(*shell, me);
    shell->showFunctionUI(GameChoiceTableScrollPane::PERSONAL_TAB);
    expectLooksAsReference("personal-panel.png");
}

}  // namespace
