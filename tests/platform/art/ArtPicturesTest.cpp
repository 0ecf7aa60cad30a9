/*
 * Exercises the store that turns manifest lines into pictures, either drawn by a painter chosen by
 * style or loaded from a PNG in a folder. Each test builds its own ArtPictures from the same
 * manifest text and a private temporary folder, so no picture made in one test reaches another.
 * Tests that need picture files write them first and make the ArtPictures afterwards. They then
 * judge what comes back by its size, by pointer identity and by single pixels.
 */
#include "platform/art/ArtPictures.h"
#include "platform/picture/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using platform::ArtPictures;
using platform::Picture;
using platform::SymbolManifest;

// One symbol per line in nine tab-separated columns, with a dash for an empty one. The fourth
// column is the size a painter draws at: FreePicBM comes out 30 wide although its third column
// says 970x671. The last is a clip's frame count, 8 for SpinMC.
const char* const kManifest =
    "FixedPicBM\tbitmap\t78x31\t78x31\t-\tbutton:normal\t确定\t-\t-\n"
    "FreePicBM\tbitmap\t970x671\t30x30\t-\tradio:on\t-\t-\t-\n"
    "EmptyPicBM\tbitmap\t0x0\t64x40\t-\tscreen:day\t-\t-\t-\n"
    "FixedPic\tbutton\t-\t-\tFixedPicBM\t-\t-\t-\t-\n"
    "GoBtn\tart-button\t-\t80x40\t-\tbutton:normal\t跳转\t-\t-\n"
    "SpinMC\tart-clip\t-\t50x50\t-\tclip:spinner\t-\t-\t8\n"
    "SweepMC\tart-clip\t-\t90x40\t-\tclip:sweep\t-\t-\t10\n"
    "WideSweepMC\tart-clip\t-\t694x557\t-\tclip:sweep\t-\t-\t10\n"
    "OddPic\tart-picture\t-\t20x20\t-\tno-such-style\t-\t-\t-\n"
    "ChatPanelPicBM\tbitmap\t720x851\t720x851\t-\tboard:window\t-\t-\t-\n";

// Compares two 32-bit pixels byte by byte, so alpha and the colours may each be off by 1 on their
// own: 0x80402010 matches 0x81412010, but not 0x82402010.
bool withinALevel(uint32_t first, uint32_t second) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Signed values are needed for the subtraction: in unsigned arithmetic 0 - 1 would wrap to
        // a huge number.
        const int a = static_cast<int>((first >> shift) & 0xffu);
        const int b = static_cast<int>((second >> shift) & 0xffu);
        if (std::abs(a - b) > 1) {
            return false;
        }
    }
    return true;
}

class ArtPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests never share a folder. It is
        // emptied before use because a PNG left there by an aborted run would replace a drawing.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("art-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes a plain red, opaque PNG, which reads back as 0xffff0000. Tests look for that exact
    // value to tell a loaded file from a drawing.
    void dropPicture(const std::string& file, int width, int height) {
        auto picture = Picture::create(width, height);
        cairo_t* cr = cairo_create(picture->surface());
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(picture->surface(), (folder_ / file).c_str());
    }

    // Lives in the fixture, so it outlasts the ArtPictures each test body makes from it.
    SymbolManifest manifest_ = SymbolManifest::parse(kManifest);
    std::filesystem::path folder_;
};

TEST_F(ArtPicturesTest, DrawsEachPictureAtItsDeclaredOrOwnSize) {
    ArtPictures pictures(manifest_, folder_);
    const auto fixed = pictures.picture("FixedPicBM");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->width(), 78);
    EXPECT_EQ(fixed->height(), 31);
    EXPECT_EQ(pictures.picture("FreePicBM")->width(), 30);
    EXPECT_EQ(pictures.picture("EmptyPicBM")->height(), 40);
    // The painter drew something: the button's middle is opaque.
    EXPECT_EQ(fixed->picture()->pixel(39, 15) >> 24, 0xffu);
}

TEST_F(ArtPicturesTest, OnlySymbolsWithAPictureOfTheirOwnHaveOne) {
    ArtPictures pictures(manifest_, folder_);
    EXPECT_EQ(pictures.picture("FixedPic"), nullptr);  // shows FixedPicBM
    // An unknown name gives null, whereas a known symbol with an unknown style still gets a
    // placeholder, as OddPic shows below.
    EXPECT_EQ(pictures.picture("NoSuchSymbol"), nullptr);
    EXPECT_NE(pictures.picture("GoBtn"), nullptr);
}

TEST_F(ArtPicturesTest, SharesOnePicturePerSymbolAndFrame) {
    ArtPictures pictures(manifest_, folder_);
    // These compare pointers, not pixels: asking twice must give the very same object.
    EXPECT_EQ(pictures.picture("FixedPicBM"), pictures.picture("FixedPicBM"));
    EXPECT_NE(pictures.frame("SpinMC", 1), pictures.frame("SpinMC", 2));
    // Frames outside the clip are clamped to its first and last frames.
    EXPECT_EQ(pictures.frame("SpinMC", 0), pictures.frame("SpinMC", 1));
    EXPECT_EQ(pictures.frame("SpinMC", 99), pictures.frame("SpinMC", 8));
}

// A sweep's light covers a band of its picture: a clip shows that band alone where it stands,
// as the whole frame has it (but for a level where the light's gradient is stepped from the
// band's own edge), and nothing on a frame the light is off.
TEST_F(ArtPicturesTest, ASweepsFramesAreTheBandItsLightCovers) {
    ArtPictures pictures(manifest_, folder_);
    for (const char* name : {"SweepMC", "WideSweepMC"}) {
        // Of the 10 frames, clear counts those with no picture and narrow those whose band is less
        // than half the frame's width. Expecting 2 and 8 accounts for every frame, so a band of
        // half the width or more fails too.
        int clear = 0;
        int narrow = 0;
        for (int frame = 1; frame <= 10; ++frame) {
            const auto whole = pictures.frame(name, frame)->picture();
            const platform::ClipFrame shown = pictures.clipFrame(name, frame);
            std::shared_ptr<const Picture> part;
            int left = 0;
            int right = 0;
            if (shown.picture != nullptr) {
                part = shown.picture->picture();
                // The cast drops a fraction, and the check on place.x below fails if there was
                // one. The band thus starts on a whole column, and x - left names the same spot in
                // it as x does in the whole frame.
                left = static_cast<int>(shown.place.x);
                right = left + part->width();
                EXPECT_EQ(shown.place.x, left);
                EXPECT_EQ(shown.place.y, 0);
                EXPECT_EQ(part->height(), whole->height());
                narrow += part->width() * 2 < whole->width() ? 1 : 0;
            } else {
                ++clear;
            }
            // Every column is compared but only each seventh row, which makes 6 rows for SweepMC
            // and 80 for WideSweepMC.
            for (int y = 0; y < whole->height(); y += 7) {
                for (int x = 0; x < whole->width(); ++x) {
                    const bool inPart = part != nullptr && x >= left && x < right;
                    // Outside the band the expected pixel is 0, fully transparent, so a band cut
                    // too narrow is caught by the light left over in the whole frame. The
                    // assertion ends the test at the first bad pixel.
                    ASSERT_TRUE(
                        withinALevel(inPart ? part->pixel(x - left, y) : 0u, whole->pixel(x, y)))
                        << name << " frame " << frame << " at " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(clear, 2) << name << ": the light is off the picture on the first and last";
        EXPECT_EQ(narrow, 8) << name;
    }
    // A clip of any other kind shows its whole frames.
    const platform::ClipFrame spin = pictures.clipFrame("SpinMC", 3);
    EXPECT_EQ(spin.picture, pictures.frame("SpinMC", 3));
    EXPECT_EQ(spin.place, (platform::Point{0, 0}));
}

TEST_F(ArtPicturesTest, ButtonLooksFollowTheStateWord) {
    ArtPictures pictures(manifest_, folder_);
    const auto normal = pictures.look("GoBtn", "normal");
    const auto pressed = pictures.look("GoBtn", "pressed");
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    // GoBtn's manifest style is already button:normal, so its normal look has to be the shared
    // picture itself.
    EXPECT_EQ(normal, pictures.picture("GoBtn"));
    EXPECT_NE(normal->picture()->pixel(40, 30), pressed->picture()->pixel(40, 30));
}

TEST_F(ArtPicturesTest, APictureFileReplacesTheDrawing) {
    // A symbol's file is its name plus .png. A clip has one file per frame, numbered from 1, so
    // SpinMC_3.png replaces frame 3 and leaves frame 2 drawn.
    dropPicture("FixedPicBM.png", 78, 31);
    dropPicture("SpinMC_3.png", 50, 50);
    ArtPictures pictures(manifest_, folder_);
    EXPECT_EQ(pictures.picture("FixedPicBM")->picture()->pixel(1, 1), 0xffff0000u);
    EXPECT_EQ(pictures.frame("SpinMC", 3)->picture()->pixel(1, 1), 0xffff0000u);
    EXPECT_NE(pictures.frame("SpinMC", 2)->picture()->pixel(1, 1), 0xffff0000u);
}

TEST_F(ArtPicturesTest, AFileOfAnotherSizeIsShownAtTheDeclaredSize) {
    // Twice the declared 78x31, so the picture has to be brought down to half.
    dropPicture("FixedPicBM.png", 156, 62);
    // The 64x40 in the manifest sizes only the drawing; with a file present, the file's own
    // 300x200 counts.
    dropPicture("EmptyPicBM.png", 300, 200);
    ArtPictures pictures(manifest_, folder_);
    EXPECT_EQ(pictures.picture("FixedPicBM")->width(), 78);
    EXPECT_EQ(pictures.picture("FixedPicBM")->height(), 31);
    // 0 x 0 leaves the size to the picture.
    EXPECT_EQ(pictures.picture("EmptyPicBM")->width(), 300);
    EXPECT_EQ(pictures.picture("EmptyPicBM")->height(), 200);
}

TEST_F(ArtPicturesTest, AFileThatIsNoPictureFallsBackToTheDrawing) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the folder is used.
    std::ofstream(folder_ / "FixedPicBM.png") << "not a png";
    ArtPictures pictures(manifest_, folder_);
    const auto picture = pictures.picture("FixedPicBM");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 78);
    EXPECT_NE(picture->picture()->pixel(39, 15), 0xffff0000u);
}

TEST_F(ArtPicturesTest, AnUnknownStyleIsDrawnAsAPlaceholder) {
    ArtPictures pictures(manifest_, folder_);
    const auto picture = pictures.picture("OddPic");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 20);
    EXPECT_NE(picture->picture()->pixel(1, 10) >> 24, 0u);  // its frame
}

TEST_F(ArtPicturesTest, TheChatPanelHidesWhatLiesBeneathItsWholeFace) {
    ArtPictures pictures(manifest_, folder_);
    const auto panel = pictures.picture("ChatPanelPicBM");
    ASSERT_NE(panel, nullptr);
    // Its window and its frame, from the corners inward.
    for (const auto& [x, y] : {std::pair{20, 80}, std::pair{360, 400}, std::pair{700, 755},
                               std::pair{360, 40}, std::pair{360, 800}, std::pair{6, 425}}) {
        // Only alpha is checked, so the panel's colours may change freely while it stays opaque at
        // these six points.
        EXPECT_EQ(panel->picture()->pixel(x, y) >> 24, 0xffu) << x << "," << y;
    }
}

}  // namespace
