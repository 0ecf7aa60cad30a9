#include "platform/app/WindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "../../support/DummyWindow.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/Viewport.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/render/Renderer.h"

using namespace platform;
using zado::testsupport::openedWindow;
using zado::testsupport::shownPixel;

namespace {

std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(rgb, 0.8);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

// SDL's dummy video driver keeps a window's pixels in memory, where the test reads them.
struct WindowBackendTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        backend = WindowBackend::open(loop, stage, error);
        ASSERT_NE(backend, nullptr) << error;
    }
    void TearDown() override {
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // The first pixel where the window does not show what a renderer of the stage's own draws
    // in the viewport, with black bands around it; empty when it shows just that.
    std::string firstDifference() {
        SDL_Window* window = openedWindow();
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(window, &width, &height);
        const Viewport viewport =
            Viewport::fit({width, height}, stage.stageWidth(), stage.stageHeight());
        Renderer expected(stage, viewport.width, viewport.height);
        expected.render();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int inX = x - viewport.x;
                const int inY = y - viewport.y;
                const bool inside =
                    inX >= 0 && inY >= 0 && inX < viewport.width && inY < viewport.height;
                const uint32_t wanted = inside ? expected.frame().pixel(inX, inY) & 0xFFFFFF : 0;
                if (shownPixel(x, y) != wanted) {
                    return "at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return "";
    }

    ManualClock clock;
    EventLoop loop{clock};
    Stage stage;
    Lifecycle lifecycle{loop, nullptr};
    std::unique_ptr<WindowBackend> backend;
};

TEST_F(WindowBackendTest, TheWindowShowsTheStageAsARendererDrawsIt) {
    stage.addChild(rect(0, 0, 720, 1280, 0x3050A0));
    auto moving = stage.addChild(rect(0, 0, 200, 120, 0xE04020));
    moving->setPosition(40.5, 300.25);
    auto field = stage.addChild(std::make_shared<TextField>());
    field->setWidth(400);
    field->setHeight(60);
    field->setText("第1号 player");
    field->setPosition(100, 900);
    // A cached panel reaching below the window.
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->addChild(rect(0, 0, 500, 400, 0x20C060));
    panel->setCacheAsBitmap(true);
    panel->setPosition(200, 1100);
    backend->start(lifecycle);
    EXPECT_EQ(firstDifference(), "");

    // Drawn again in part.
    moving->setPosition(333.3, 700);
    field->setText("第2号");
    loop.advance(100);
    EXPECT_EQ(firstDifference(), "");

    // A wider window: the stage between black bands, drawn whole in the new pixels.
    SDL_SetWindowSize(openedWindow(), 600, 500);
    loop.advance(100);
    EXPECT_EQ(firstDifference(), "");
    panel->setY(1000);
    loop.advance(100);
    EXPECT_EQ(firstDifference(), "");
}

}  // namespace
