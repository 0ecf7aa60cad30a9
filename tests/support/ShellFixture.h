#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/TestFinger.h"

// A view that waits on a loop is built on the one given; any other view is built bare.
template <typename View>
std::shared_ptr<View> makeViewOn(platform::EventLoop& loop) {
    if constexpr (std::is_constructible_v<View, platform::EventLoop&>) {
        return std::make_shared<View>(loop);
    } else {
        return std::make_shared<View>();
    }
}

// A stage on a manual clock with the art library open, for the tests of the shell's widgets and
// dialogs; the settings are as at start-up, as before every test.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        platform::EventLoop::setCurrent(&loop);
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    }
    ~ShellFixture() override {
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
    // Taps the centre of a view that is shown on the stage; fails when it lies covered.
    ::testing::AssertionResult tapOn(const platform::DisplayObject& view) {
        return zado::testsupport::TestFinger::tap(stage, view);
    }
    static bool isShownIn(const platform::DisplayObject& view,
                          const platform::DisplayObjectContainer& parent) {
        return view.parent() == &parent;
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Stage stage;
};
