#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

// A stage on a manual clock with the art library open and the settings as at start-up, for
// the tests of the shell's widgets and dialogs.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        platform::EventLoop::setCurrent(&loop);
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        zado::util::ApplicationConst::reset();
        zado::util::ZadoGameConst::reset();
        zado::common::PublicCommonUICollection::reset();
    }
    ~ShellFixture() override {
        zado::common::PublicCommonUICollection::reset();
        zado::util::ApplicationConst::reset();
        zado::util::ZadoGameConst::reset();
        platform::ArtLibrary::reset();
        platform::EventLoop::setCurrent(nullptr);
    }

    void touch(platform::TouchPhase phase, double x, double y, int id = 1) {
        stage.handleTouch(phase, id, x, y);
    }
    void tap(double x, double y) {
        touch(platform::TouchPhase::Begin, x, y);
        touch(platform::TouchPhase::End, x, y);
    }
    // Taps the centre of a view that is shown on the stage.
    void tapOn(const platform::DisplayObject& view) {
        const platform::Rectangle box = view.getBounds(nullptr);
        tap(box.x + box.width / 2, box.y + box.height / 2);
    }
    static bool isShownIn(const platform::DisplayObject& view,
                          const platform::DisplayObjectContainer& parent) {
        return view.parent() == &parent;
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Stage stage;
};
