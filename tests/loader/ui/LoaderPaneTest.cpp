/*
 * Checks the loader pane's progress bar, its text lines, the placement of its children and the
 * visible part of its pictures. The first three tests drive a pane held by the fixture and read
 * its state back through accessors and the child list, taking the bar's value from the width of
 * its fill mask. The last one samples pixels straight from the art library, which the fixture
 * opens for each test and resets afterwards.
 */
#include "loader/ui/LoaderPane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/art/ArtLibrary.h"

namespace loader::ui {
namespace {

class LoaderPaneTest : public ::testing::Test {
protected:
    // The pane member is built before this body runs, so the pane already exists when the library
    // is opened. Likewise the destructor body resets the library while the pane is still alive.
    LoaderPaneTest() {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    }
    ~LoaderPaneTest() override { platform::ArtLibrary::reset(); }

    double maskWidth() const { return pane->progress().fillMask().width(); }

    std::shared_ptr<LoaderPane> pane = std::make_shared<LoaderPane>();
};

TEST_F(LoaderPaneTest, TheBarIsFullUntilTheFirstValueAndClampsWhatItIsGiven) {
    EXPECT_DOUBLE_EQ(maskWidth(), 704);
    EXPECT_DOUBLE_EQ(pane->progress().fillMask().height(), 49);
    struct Case {
        double fraction;
        double width;
    };
    // 704 is the full width, so 0.5 gives 704 * 0.5 = 352. NaN compares false with everything, so
    // the way a clamp is written decides where it lands; here it must be 0.
    const Case cases[] = {
        {0.5, 352},
        {1.5, 704},
        {-0.2, 0},
        {std::numeric_limits<double>::infinity(), 704},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1, 704},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        pane->showLoadProgress(c.fraction);
        EXPECT_DOUBLE_EQ(maskWidth(), c.width);
        EXPECT_DOUBLE_EQ(pane->progress().fillMask().x(), 7);
    }
}

TEST_F(LoaderPaneTest, TextsReplaceTheirOwnLineAndLeaveTheBarAlone) {
    pane->showLoadProgress(0.25);
    pane->setLoaderProgressText("100/400");
    pane->setLoaderMessageText("检查更新");
    pane->setLoaderMessageText("正在更新游戏");
    EXPECT_EQ(pane->messageText().text(), "正在更新游戏");
    EXPECT_EQ(pane->progress().progressText().text(), "100/400");
    pane->setLoaderProgressText("");
    EXPECT_EQ(pane->progress().progressText().text(), "");
    // 704 * 0.25 = 176: the text calls since then must not have touched the mask.
    EXPECT_DOUBLE_EQ(maskWidth(), 176);
}

TEST_F(LoaderPaneTest, TheLineAndTheBarAreCentredOnTheBackground) {
    ASSERT_EQ(pane->numChildren(), 3u);
    const auto& background = *pane->getChildAt(0);
    EXPECT_EQ(background.className(), "LoadBGPic");
    EXPECT_DOUBLE_EQ(background.x(), 94);
    EXPECT_DOUBLE_EQ(background.y(), 412);
    const auto& message = *pane->getChildAt(1);
    EXPECT_EQ(message.className(), "LoaderMessageTextUI");
    // (720 - 430) / 2 is 145, which puts the line at x 239; the bar's 138 puts it at 232. Both are
    // added to the background's origin.
    EXPECT_DOUBLE_EQ(message.x(), 94 + (720 - 430) / 2.0);
    EXPECT_DOUBLE_EQ(message.y(), 412 + 407);
    const auto& bar = *pane->getChildAt(2);
    EXPECT_EQ(bar.className(), "LoaderProgressUI");
    EXPECT_DOUBLE_EQ(bar.x(), 94 + (720 - 444) / 2.0);
    EXPECT_DOUBLE_EQ(bar.y(), 412 + 364);
    EXPECT_EQ(pane->messageText().defaultTextFormat().font, "宋体");
    EXPECT_DOUBLE_EQ(pane->messageText().defaultTextFormat().size, 24);
}

// The background hangs off the screen's bottom right from (94, 412), and the bar runs past its
// right edge: each picture draws only into the part that lies on the screen (the bar into the
// 444 units it is centred as), and leaves the rest clear.
TEST_F(LoaderPaneTest, ThePicturesDrawOnlyWhereTheScreenShowsThem) {
    struct Case {
        const char* symbol;
        int onScreenX, onScreenY;    // a point of the drawing
        int offScreenX, offScreenY;  // a point past the shown part
    };
    for (const Case c :
         {Case{"LoadBGPicBM", 400, 600, 700, 600}, Case{"LoadBGPicBM", 400, 600, 400, 900},
          Case{"LoadProgressBGPicBM", 220, 24, 460, 24},
          Case{"LoadProgressPicBM", 200, 17, 440, 17}}) {
        SCOPED_TRACE(c.symbol);
        const auto picture = platform::ArtLibrary::picture(c.symbol);
        ASSERT_NE(picture, nullptr);
        // The top byte of a pixel is its alpha.
        EXPECT_GT(picture->pixel(c.onScreenX, c.onScreenY) >> 24, 0xc0u);
        EXPECT_EQ(picture->pixel(c.offScreenX, c.offScreenY) >> 24, 0u);
    }
}

}  // namespace
}  // namespace loader::ui
