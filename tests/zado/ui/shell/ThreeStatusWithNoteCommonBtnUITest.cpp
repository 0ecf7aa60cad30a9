/*
 * Checks a button that swaps pictures for its normal, selected, pressed and disabled states and
 * can carry a note picture on top. The tests hand in their own sprites and compare the button's
 * children with them by address, so both the look and the stacking are checked exactly. Some tests
 * tap through the stage, while others call the button's methods directly and need no parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

using platform::DisplayObject;
using platform::Sprite;
using zado::ui::shell::ThreeStatusWithNoteCommonBtnUI;

namespace {

// The filled rectangle gives the look its size and an area to hit; at a width of 100 the taps at
// (50, 20) land in its middle.
std::shared_ptr<Sprite> picture(double width) {
    auto view = std::make_shared<Sprite>();
    view->graphics().beginFill(0x336699);
    view->graphics().drawRect(0, 0, width, 40);
    return view;
}

class ThreeStatusButtonTest : public ShellFixture {
protected:
    // Holds one subscription at a time, so a second call would replace the first.
    void clickCount(ThreeStatusWithNoteCommonBtnUI& button) {
        clicks_ = button.addEventListener("CommonBtnClickEvent", [this] { ++clicks; });
    }
    // The looks shown, bottom first.
    static std::vector<const DisplayObject*> shown(const ThreeStatusWithNoteCommonBtnUI& button) {
        std::vector<const DisplayObject*> looks;
        for (const auto& child : button.children()) {
            looks.push_back(child.get());
        }
        return looks;
    }

    std::shared_ptr<Sprite> normal = picture(100);
    std::shared_ptr<Sprite> selected = picture(100);
    std::shared_ptr<Sprite> pressed = picture(100);
    std::shared_ptr<Sprite> note = picture(20);
    std::shared_ptr<Sprite> disabled = picture(100);
    int clicks = 0;

private:
    platform::Subscription clicks_;
};

TEST_F(ThreeStatusButtonTest, AnEnabledClickShowsTheSelectedLookAndRaisesOnce) {
    auto button =
        stage.addChild(std::make_shared<ThreeStatusWithNoteCommonBtnUI>(normal, selected, pressed));
    clickCount(*button);
    EXPECT_TRUE(button->getFlg());
    EXPECT_EQ(shown(*button), std::vector<const DisplayObject*>{normal.get()});
    EXPECT_TRUE(button->buttonMode());

    tap(50, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(*button), std::vector<const DisplayObject*>{selected.get()});
    // The button itself is the target, not the picture inside it, so listeners can be set on the
    // button whatever look it shows.
    EXPECT_EQ(stage.hitTarget({50, 20}), button.get());
}

TEST_F(ThreeStatusButtonTest, ADisabledPictureStartsDisabledUntilTheNormalLook) {
    auto button = stage.addChild(std::make_shared<ThreeStatusWithNoteCommonBtnUI>(
        normal, selected, pressed, nullptr, disabled));
    clickCount(*button);
    int plainTaps = 0;
    // A second listener for the plain tap tells two things apart: a disabled button still receives
    // the tap, and only its CommonBtnClickEvent is held back.
    auto plain = button->onTap([&plainTaps] { ++plainTaps; });
    EXPECT_FALSE(button->getFlg());
    EXPECT_EQ(shown(*button), std::vector<const DisplayObject*>{disabled.get()});

    tap(50, 20);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(plainTaps, 1);
    // A press must not change the look while the button is disabled; showNomalBtn below is what
    // enables it again.
    button->downBtn();
    EXPECT_EQ(shown(*button), std::vector<const DisplayObject*>{disabled.get()});

    button->showNomalBtn();
    EXPECT_TRUE(button->getFlg());
    tap(50, 20);
    EXPECT_EQ(clicks, 1);
    button->showDisBtn();
    EXPECT_FALSE(button->getFlg());
    EXPECT_FALSE(button->buttonMode());
    EXPECT_EQ(shown(*button), std::vector<const DisplayObject*>{disabled.get()});
}

TEST_F(ThreeStatusButtonTest, WithoutADisabledPictureItCannotBeDisabled) {
    ThreeStatusWithNoteCommonBtnUI button(normal, selected, pressed);
    // With no picture for the disabled state the call is ignored as a whole: the flag stays true
    // too, not just the look.
    button.showDisBtn();
    EXPECT_TRUE(button.getFlg());
    EXPECT_EQ(shown(button), std::vector<const DisplayObject*>{normal.get()});
}

TEST_F(ThreeStatusButtonTest, LooksFollowPressOverAndOutWithTheBadgeOnTop) {
    ThreeStatusWithNoteCommonBtnUI button(normal, selected, pressed, note);
    button.downBtn();
    EXPECT_EQ(shown(button), (std::vector<const DisplayObject*>{pressed.get(), note.get()}));
    button.overBtn();
    EXPECT_EQ(shown(button), (std::vector<const DisplayObject*>{selected.get(), note.get()}));
    button.outBtn();
    // The note goes with the pressed and selected looks only, so a return to the normal look takes
    // it away.
    EXPECT_EQ(shown(button), std::vector<const DisplayObject*>{normal.get()});
    button.removeAllBtn();
    EXPECT_EQ(button.numChildren(), 0u);
}

TEST_F(ThreeStatusButtonTest, AMissingLookChangesNothing) {
    ThreeStatusWithNoteCommonBtnUI button(normal);
    button.showSelBtn();
    button.showClickBtn();
    EXPECT_EQ(shown(button), std::vector<const DisplayObject*>{normal.get()});
    int raised = 0;
    auto counting = button.addEventListener("CommonBtnClickEvent", [&raised] { ++raised; });
    // The event does not depend on a picture for the selected look: it is raised once, although
    // there is nothing to change to.
    button.mouseClickBtn();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(shown(button), std::vector<const DisplayObject*>{normal.get()});
}

}  // namespace
