/*
 * Creates symbols by name through the art library, opened on the project's own assets folder, and
 * checks the class, size, children and playback of the views that come back. The library is
 * reached through static functions, so the fixture opens it before a test and resets it afterwards
 * to keep tests apart. Expected sizes and child names are those of the symbols in that folder, so
 * an edit to the assets can fail these tests with no change in the code.
 */
#include "platform/art/ArtLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace platform;

class SymbolViewTest : public ::testing::Test {
protected:
    void SetUp() override { ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets"); }
    void TearDown() override { ArtLibrary::reset(); }

    // Casts to the class the test expects, so a symbol of another class gives null just as a
    // missing view does. The check is an EXPECT because gtest's ASSERT macros return without a
    // value and can't be used in a function that returns one.
    template <class View>
    static std::shared_ptr<View> create(const std::string& name) {
        auto view = std::dynamic_pointer_cast<View>(ArtLibrary::create(name));
        EXPECT_NE(view, nullptr) << name;
        return view;
    }
};

TEST_F(SymbolViewTest, DisplaySymbolIsASpriteAroundOneUnsmoothedBitmap) {
    const auto symbol = create<Sprite>("ConfirmFormQDBtnPic");
    ASSERT_NE(symbol, nullptr);
    ASSERT_EQ(symbol->numChildren(), 1u);
    const auto bitmap = std::dynamic_pointer_cast<Bitmap>(symbol->getChildAt(0));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->x(), 0);
    EXPECT_EQ(bitmap->pixelSnapping(), Bitmap::PixelSnapping::Auto);
    EXPECT_FALSE(bitmap->smoothing());
    EXPECT_TRUE(symbol->buttonMode());
    // The sprite takes its size from its content, here the one 78x31 picture at x 0.
    EXPECT_DOUBLE_EQ(symbol->width(), 78);
    EXPECT_DOUBLE_EQ(symbol->height(), 31);
    // Button mode belongs to the single symbol, not to the class: these two are sprites as well
    // and leave it off.
    EXPECT_FALSE(create<Sprite>("LightPic")->buttonMode());
    EXPECT_FALSE(create<Sprite>("MsgConfirmCloseBtnPic")->buttonMode());
}

TEST_F(SymbolViewTest, TwoInstancesAreIndependentViews) {
    const auto first = create<Sprite>("ConfirmFormBGPic");
    const auto second = create<Sprite>("ConfirmFormBGPic");
    ASSERT_NE(first, second);
    // The inner bitmaps must differ too. A bitmap shared by two sprites could have only one
    // parent, so the second creation would take the picture away from the first.
    ASSERT_NE(first->getChildAt(0), second->getChildAt(0));
    first->setPosition(40, 50);
    first->setVisible(false);
    EXPECT_EQ(second->x(), 0);
    EXPECT_TRUE(second->visible());
}

TEST_F(SymbolViewTest, AChooserKeepsItsPictureWhenTheTypeChangesLater) {
    std::string key = "*";
    // The source reads key by reference, so assigning key later changes what the next creation
    // picks. With "*" the chooser gives the 694x557 picture, with "iphone5" one that is 1136 high.
    // The early sprite made its choice when it was created and isn't rebuilt.
    ArtLibrary::setVariantKeySource([&key] { return key; });
    const auto early = create<Sprite>("LoginInBG");
    key = "iphone5";
    const auto late = create<Sprite>("LoginInBG");
    EXPECT_DOUBLE_EQ(early->width(), 694);
    EXPECT_DOUBLE_EQ(early->height(), 557);
    EXPECT_DOUBLE_EQ(late->height(), 1136);
}

TEST_F(SymbolViewTest, BitmapSymbolIsABitmapOfItsPicture) {
    const auto bitmap = create<Bitmap>("RoomBarPicBM");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_DOUBLE_EQ(bitmap->width(), 660);
    EXPECT_EQ(bitmap->picture(), ArtLibrary::picture("RoomBarPicBM"));
}

TEST_F(SymbolViewTest, EditorSpritesHaveTheirNamedChildren) {
    const auto board = create<Sprite>("PaiHangBangBGPic");
    ASSERT_NE(board, nullptr);
    // A null here means either that no child has the name or that it is of another class. Both
    // matter to code that looks a child up by name and casts it, and the streamed name tells which
    // child failed.
    for (const char* button : {"zhBang", "ssBang", "jcBang", "yxBang", "mlBang", "mqBang"}) {
        EXPECT_NE(std::dynamic_pointer_cast<SimpleButton>(board->getChildByName(button)), nullptr)
            << button;
    }
    for (const char* field : {"p0", "p1", "p2", "p3", "p4"}) {
        EXPECT_NE(std::dynamic_pointer_cast<TextField>(board->getChildByName(field)), nullptr)
            << field;
    }
    const auto present = create<Sprite>("PresentBGPic");
    for (const char* field : {"huaFei", "mingQi", "meiLi", "jinBi"}) {
        EXPECT_NE(std::dynamic_pointer_cast<TextField>(present->getChildByName(field)), nullptr)
            << field;
    }
    const auto mask = create<Sprite>("UserNameMaskPic");
    EXPECT_NE(std::dynamic_pointer_cast<SimpleButton>(mask->getChildByName("userNameMaskBtn")),
              nullptr);
    EXPECT_NE(create<Sprite>("TimePic")->getChildByName("numText"), nullptr);
}

TEST_F(SymbolViewTest, DeadAnimateStopsItselfOnFrameSixty) {
    const auto clip = create<MovieClip>("DeadAnimateMC");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->buttonMode());
    EXPECT_GE(clip->totalFrames(), 60);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    // gotoAndPlay asks the clip to play, but arriving on its stop frame wins, so it rests on 60 at
    // once. The stop belongs to that frame and is no lasting state: gotoAndPlay(1) sets the clip
    // going again.
    clip->gotoAndPlay(60);
    EXPECT_EQ(clip->currentFrame(), 60);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay(1);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(SymbolViewTest, LeftBaoFeiPlaysOnThroughItsLastFrame) {
    const auto clip = create<MovieClip>("LeftBaoFeiPic");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->buttonMode());
    // The last frame is where a clip with a stop at its end would come to rest, so starting there
    // shows without waiting that this one has none.
    clip->gotoAndPlay(clip->totalFrames());
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(SymbolViewTest, RoleIconClipsShowTheirFirstFrameAndCanRestOnTheLast) {
    const auto icon = create<MovieClip>("ShaShouIconMC");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->currentFrame(), 1);
    EXPECT_TRUE(icon->isPlaying());
    EXPECT_FALSE(icon->buttonMode());
    const auto bitmap = std::dynamic_pointer_cast<Bitmap>(icon->getChildAt(0));
    ASSERT_NE(bitmap, nullptr);
    // Kept before the jump, because the same bitmap object is given another picture when the frame
    // changes and the first could no longer be read from it.
    const auto firstLook = bitmap->picture();
    icon->gotoAndStop(icon->totalFrames());
    EXPECT_EQ(icon->currentFrame(), icon->totalFrames());
    ASSERT_EQ(icon->numChildren(), 1u);
    // One bitmap shows every frame, each frame's own picture.
    EXPECT_EQ(icon->getChildAt(0), bitmap);
    EXPECT_NE(bitmap->picture(), firstLook);
}

// The login's light sweeps over the whole screen: each step redraws the band it crossed, not the
// screen, while the clip keeps the size its screen scales it by.
TEST_F(SymbolViewTest, ASweepingLightRedrawsOnlyTheBandItCrossed) {
    Stage stage;
    auto light = stage.addChild(create<MovieClip>("FlashLightMC"));
    ASSERT_NE(light, nullptr);
    light->gotoAndStop(1);
    EXPECT_EQ(light->width(), 694);
    EXPECT_EQ(light->height(), 557);
    // Stretches the 694x557 clip to 720 by 1280. Its width must then read 720 on each later frame;
    // if it followed the lit part of a frame, this scale would no longer fill the screen.
    light->setScale(720.0 / 694, 1280.0 / 557);
    Renderer renderer(stage, 648, 1152);
    // Draws the starting state, so that the loop measures just what the steps between frames
    // change.
    renderer.render();
    for (int frame = 2; frame <= light->totalFrames(); ++frame) {
        light->gotoAndStop(frame);
        EXPECT_EQ(light->width(), 720) << frame;
        // A step that changes nothing visible draws nothing and has no area to check. For the
        // others the redrawn band must stay below 648 * 0.4, about 259 of the 648 pixels.
        if (renderer.renderIfChanged()) {
            EXPECT_LT(renderer.drawnArea().width, 648 * 0.4) << frame;
        }
    }
}

TEST_F(SymbolViewTest, ArtButtonsPressIntoADifferentLook) {
    const auto login = create<SimpleButton>("LoginBtn");
    ASSERT_NE(login, nullptr);
    const auto up = std::dynamic_pointer_cast<Bitmap>(login->upState());
    const auto down = std::dynamic_pointer_cast<Bitmap>(login->downState());
    // A null means that the state is missing or is no Bitmap. It stops the test here because the
    // next line reads both pictures.
    ASSERT_TRUE(up && down);
    EXPECT_NE(up->picture(), down->picture());
}

// An unknown name gives a visible view that carries the name asked for, so missing art can be
// spotted on screen. A null from create() is the answer for a known name that has nothing to show,
// such as a cue.
TEST_F(SymbolViewTest, UnknownNamesGiveAPlaceholderAndCuesGiveNoView) {
    const auto stand = ArtLibrary::create("NoSuchSymbol");
    ASSERT_NE(stand, nullptr);
    EXPECT_GT(stand->width(), 0);
    EXPECT_EQ(stand->name(), "NoSuchSymbol");
    EXPECT_EQ(ArtLibrary::create("KaiJu"), nullptr);
    // For sounds the answer tells a cue from a track; a symbol of another kind, such as a button,
    // gives nullopt.
    EXPECT_EQ(ArtLibrary::soundCue("KaiJu"), SymbolKind::Cue);
    EXPECT_EQ(ArtLibrary::soundCue("PKBGSound"), SymbolKind::Track);
    EXPECT_EQ(ArtLibrary::soundCue("LoginBtn"), std::nullopt);
}

}  // namespace
