/*
 * Checks that TableControls connects taps, Enter, common clicks and named events of a screen to
 * handlers, drops those connections when it is destroyed, and keeps a throwing handler from
 * disturbing the sender.
 */
#include "zado/userplayer/TableControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "support/RecordingTableScreen.h"

namespace zado::userplayer {
namespace {

void tap(platform::DisplayObject& control) {
    platform::TouchEvent touch;
    touch.type = platform::TouchType::Tap;
    control.deliverTouch(touch);
}

TEST(TableControlsTest, EachSignalReachesItsHandlerUntilTheBindingsGo) {
    testsupport::RecordingTableScreen screen;
    const auto button = screen.getTuiChuGameBtn();
    const auto field = screen.getInputChat();
    const auto refresh = screen.getRefreshBtn();
    std::vector<std::string> reached;
    // Held in an optional so the bindings can be destroyed while the screen and its controls live
    // on.
    std::optional<TableControls> controls(std::in_place, screen);
    controls->onTap(button, "tap", [&] { reached.push_back("tap"); });
    controls->onEnter(field, "enter", [&] { reached.push_back("enter"); });
    controls->onCommonClick(refresh, "common", [&] { reached.push_back("common"); });
    controls->onEvent("ClickSomething", [&] { reached.push_back("event"); });
    // A control the screen has not built binds nothing.
    controls->onTap(nullptr, "none", [&] { reached.push_back("none"); });

    tap(*button);
    field->typeEnter();
    // A plain tap does not count as a common click; only the control's own click event on the next
    // line adds "common".
    tap(*refresh);
    refresh->dispatchEvent("CommonBtnClickEvent");
    screen.dispatchEvent("ClickSomething");
    EXPECT_EQ(reached, (std::vector<std::string>{"tap", "enter", "common", "event"}));

    // Destroying the object unbinds, so the signals below leave the count at 4.
    controls.reset();
    tap(*button);
    field->typeEnter();
    screen.dispatchEvent("ClickSomething");
    EXPECT_EQ(reached.size(), 4U);
}

TEST(TableControlsTest, AFailingHandlerEndsAloneAndTheNextSignalIsHandled) {
    testsupport::RecordingTableScreen screen;
    TableControls controls(screen);
    int calls = 0;
    controls.onEvent("Boom", [&] {
        ++calls;
        throw std::runtime_error("broken");
    });
    // The exception stops inside the binding. The second dispatch shows that the handler stays
    // bound after failing, which brings the count to 2.
    EXPECT_NO_THROW(screen.dispatchEvent("Boom"));
    EXPECT_NO_THROW(screen.dispatchEvent("Boom"));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace zado::userplayer
