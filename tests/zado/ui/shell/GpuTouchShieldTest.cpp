#include "zado/ui/shell/GpuTouchShield.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/display/Sprite.h"
#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/MsgDiaUI.h"

using zado::ui::shell::GpuTouchShield;

namespace {

// The message dialog, which has no backdrop, centred over a GPU view that fills the screen
// (the hall's table list) and counts the taps it takes.
class GpuTouchShieldTest : public ShellFixture {
protected:
    GpuTouchShieldTest() {
        list->graphics().beginFill(0x336699);
        list->graphics().drawRect(0, 0, 720, 1280);
        stage.gpuRoot().addChild(list);
        dialog->setUIText("GM信息:维护");
        zado::ui::shell::DialogParts::centreOnDesignArea(*dialog);
    }
    platform::Point closeMark() const {
        return platform::ViewFinder::centre(*platform::ViewFinder::findByName(*dialog, "closeBtn"));
    }
    platform::Point dialogCentre() const { return platform::ViewFinder::centre(*dialog); }

    std::shared_ptr<platform::Sprite> list = std::make_shared<platform::Sprite>();
    int listTaps = 0;
    platform::Subscription counting = list->onTap([this] { ++listTaps; });
    std::shared_ptr<zado::ui::shell::MsgDiaUI> dialog =
        std::make_shared<zado::ui::shell::MsgDiaUI>();
};

TEST_F(GpuTouchShieldTest, ATapOnTheDialogNeverReachesTheGpuViewBeneathWhileAroundItTapsDo) {
    GpuTouchShield shield{*dialog, loop};
    stage.addChild(dialog);
    tap(dialogCentre().x, dialogCentre().y);
    EXPECT_EQ(listTaps, 0) << "a tap on the dialog's text";
    tap(360, 1250);
    EXPECT_EQ(listTaps, 1) << "the list below the dialog stays usable";

    // The tap that closes the dialog ends on the list's path too: it must not reach it.
    tap(closeMark().x, closeMark().y);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(listTaps, 1) << "the close mark's tap";
    EXPECT_TRUE(shield.shields());
    loop.advance(GpuTouchShield::kDelayMs);
    EXPECT_FALSE(shield.shields());
    tap(closeMark().x, closeMark().y);
    EXPECT_EQ(listTaps, 2) << "where the dialog lay, once it is gone";
}

TEST_F(GpuTouchShieldTest, ADialogShownAgainStaysShieldedAndItsOwnerTakesTheShieldAlong) {
    stage.addChild(dialog);
    std::optional<GpuTouchShield> shield;
    // Made for a dialog that is shown already, as a second message replaces the first.
    shield.emplace(*dialog, loop);
    stage.removeChild(dialog.get());
    stage.addChild(dialog);
    loop.advance(GpuTouchShield::kDelayMs);
    tap(closeMark().x, closeMark().y);
    EXPECT_EQ(listTaps, 0);

    // The GPU root outlives the dialog's owner; nothing of the shield stays on it.
    stage.addChild(dialog);
    shield.reset();
    EXPECT_EQ(stage.gpuRoot().numChildren(), 1u);
    tap(dialogCentre().x, dialogCentre().y);
    EXPECT_EQ(listTaps, 1);
}

}  // namespace
