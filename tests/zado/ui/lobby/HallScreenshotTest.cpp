// Renders the game hall over its GPU table list in each variant with the test server's default
// room and compares each with the reference that was looked at and kept under reference/. The
// fresh pictures are written to the build folder; set ZADO_UPDATE_LOBBY_REFERENCE=1 to write
// new references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DefaultRoomTables.h"
#include "platform/render/Renderer.h"
#include "support/PictureComparison.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/YouXiDaTingUI.h"
#include "zado/util/ApplicationConst.h"

using namespace zado::ui::lobby;
using zado::testsupport::PictureComparison;

namespace {

const std::filesystem::path kReferences =
    std::filesystem::path(ZADO_SOURCE_DIR) / "tests/zado/ui/lobby/reference";

class HallScreenshotTest : public ShellFixture,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(HallScreenshotTest, TheHallLooksAsTheKeptReference) {
    zado::util::ApplicationConst::ENTER_ZADO_TYPE = GetParam();
    auto gpu = stage.gpuRoot().addChild(std::make_shared<GameGpuUI>());
    gpu->showGameLobbyGpuUI();
    auto hall = stage.addChild(std::make_shared<YouXiDaTingUI>(gpu));
    hall->setGameAllTableMessageInfo(zado::testsupport::kDefaultRoomTableCount,
                                     zado::testsupport::defaultRoomTables(), "Zado");
    loop.advance(YouXiDaTingUI::kDelayMs);

    platform::Renderer renderer(stage, 720, 1280);
    renderer.render();
    const std::string name = "hall-" + GetParam() + ".png";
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

INSTANTIATE_TEST_SUITE_P(Variants, HallScreenshotTest, ::testing::Values("yuyin", "text"));

}  // namespace
