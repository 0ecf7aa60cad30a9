/*
 * Checks the message strip with the drifting bottle: its parts, the switch between the bottle's
 * still and animated looks, its click event and its text. Each test gets a fresh strip on the
 * stage and acts on it through the strip's own methods or by taps. The button holds at most one
 * look as its child, so the tests read the shown look from the parent of each picture and the
 * clip's state from its frame number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/MovieClip.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/FlowBottleMsgUI.h"
#include "zado/util/DefinitionEventName.h"

using zado::ui::lobby::FlowBottleBtnUI;
using zado::ui::lobby::FlowBottleMsgTextUI;
using zado::ui::lobby::FlowBottleMsgUI;

namespace {

class FlowBottleMsgUITest : public ShellFixture {
protected:
    FlowBottleMsgUITest() { stage.addChild(strip); }

    FlowBottleBtnUI& button() const { return *strip->flowBottleBtnUI(); }
    platform::MovieClip& clip() const {
        // The button hands out the look as a more general type, and the cast gets at its playing
        // state. The check is an EXPECT because gtest's ASSERT macros return without a value and
        // do not compile in a function that returns a reference.
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(button().animatedPic());
        EXPECT_TRUE(clip) << "the animated look is no clip";
        return *clip;
    }
    // A look counts as shown when it hangs on the button; the one not in use still exists but has
    // another parent or none.
    bool shows(const platform::DisplayObject& look) const { return look.parent() == &button(); }
    // Lets the display frames run for a while, so that a playing clip moves on.
    void runFrames() { loop.advance(500); }

    std::shared_ptr<FlowBottleMsgUI> strip = std::make_shared<FlowBottleMsgUI>();
};

TEST_F(FlowBottleMsgUITest, TheStripStartsEmptyWithNeitherBottleLookAndTheClipStopped) {
    ASSERT_EQ(strip->numChildren(), 3u);
    EXPECT_EQ(strip->getChildAt(0)->name(), "FlowBottleMsgBGPic");
    EXPECT_EQ(strip->getChildAt(1), strip->msgTextUI());
    EXPECT_EQ(strip->msgTextUI()->x(), 9);
    EXPECT_EQ(strip->msgTextUI()->y(), 3);
    EXPECT_EQ(strip->getChildAt(2), strip->flowBottleBtnUI());
    EXPECT_EQ(button().x(), 265);
    EXPECT_EQ(button().y(), 0);

    // Until a type is chosen neither look is a child, though the clip already exists and waits on
    // frame 1, the first.
    EXPECT_EQ(button().numChildren(), 0u);
    EXPECT_FALSE(clip().isPlaying());
    EXPECT_EQ(clip().currentFrame(), 1);

    const auto& field = strip->msgTextUI()->textField();
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(field.boxWidth(), 253);
    EXPECT_EQ(field.boxHeight(), 18);
    EXPECT_FALSE(field.selectable());
    EXPECT_EQ(field.defaultTextFormat().font, "宋体");
    EXPECT_EQ(field.defaultTextFormat().size, 12);
    EXPECT_EQ(field.defaultTextFormat().color, 0x28FF28u);
    EXPECT_FALSE(field.defaultTextFormat().bold);
    EXPECT_EQ(field.defaultTextFormat().align, platform::TextAlign::Left);
}

TEST_F(FlowBottleMsgUITest, TheAnimatedLookPlaysFromItsFirstFrameAndTheStillOneRewindsIt) {
    strip->showFlowBottleBtnPic(1);
    EXPECT_TRUE(shows(*button().animatedPic()));
    EXPECT_FALSE(shows(*button().stillPic()));
    EXPECT_TRUE(clip().isPlaying());
    runFrames();
    // Only progress is asked for, not an exact frame, so the test does not depend on the clip's
    // frame rate or length.
    EXPECT_GT(clip().currentFrame(), 1);

    strip->showFlowBottleBtnPic(0);
    // A single child proves that the former look was taken off, not merely covered by the new one.
    EXPECT_EQ(button().numChildren(), 1u);
    EXPECT_TRUE(shows(*button().stillPic()));
    EXPECT_FALSE(clip().isPlaying());
    EXPECT_EQ(clip().currentFrame(), 1);

    // Shown again, it starts over rather than where it was.
    strip->showFlowBottleBtnPic(2);
    EXPECT_EQ(button().numChildren(), 1u);
    EXPECT_EQ(clip().currentFrame(), 1);
    EXPECT_TRUE(clip().isPlaying());
    // The default type is the still look.
    strip->showFlowBottleBtnPic();
    EXPECT_TRUE(shows(*button().stillPic()));
}

TEST_F(FlowBottleMsgUITest, ATapOnTheBottleRaisesTheStripsEventWhicheverLookIsShown) {
    int clicks = 0;
    // The listener sits on the strip while the taps land on the button inside it, so this also
    // checks that the event gets from the button to the strip.
    auto listener = strip->addEventListener(
        zado::util::DefinitionEventName::ClickFlowBottleBtnEvent, [&clicks] { ++clicks; });
    strip->showFlowBottleBtnPic(0);
    ASSERT_TRUE(tapOn(button()));
    strip->showFlowBottleBtnPic(1);
    ASSERT_TRUE(tapOn(button()));
    // Two taps give exactly two clicks: changing the look between them must neither lose the
    // button's reaction nor double it.
    EXPECT_EQ(clicks, 2);
    // The message text beside it is no button.
    ASSERT_TRUE(tapOn(*strip->msgTextUI()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(FlowBottleMsgUITest, TheMessageIsSetAndCleared) {
    strip->setMsgText("有人捡到了你的漂流瓶");
    EXPECT_EQ(strip->msgTextUI()->textField().text(), "有人捡到了你的漂流瓶");
    // The text is set through the strip but cleared on its text part, and both have to act on the
    // same field.
    strip->msgTextUI()->clearUIText();
    EXPECT_EQ(strip->msgTextUI()->textField().text(), "");
}

}  // namespace
