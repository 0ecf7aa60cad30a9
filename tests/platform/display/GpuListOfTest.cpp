/*
 * Checks a scrolling list that shows one row object per item in view, and a bitmap that stretches
 * only its middle band. The list gets its rows from a factory; the test row records the text it
 * was last given and how often it was drawn, so a test can tell a redraw from a row left alone.
 * The bitmap is painted onto a picture of its own and read back pixel by pixel. The last test
 * joins the two, with the bitmap as the list's scroll bar thumb.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/GpuListOf.h"
#include "platform/display/Stage.h"
#include "platform/display/ThreeSliceBitmap.h"

using namespace platform;

namespace {

class NameRow : public GpuListOfRow<std::string> {
public:
    std::string shown;
    int drawings = 0;
    NameRow() {
        // This rectangle is the only size the row gives itself. Its height of 88 is what the
        // scroll offsets and content heights in the tests are worked out from.
        graphics().beginFill(0x333333);
        graphics().drawRect(0, 0, 660, 88);
    }

protected:
    void showRecord(const std::string& item) override {
        shown = item;
        ++drawings;
    }
};

struct GpuListOfTest : ::testing::Test {
    Stage stage;
    std::shared_ptr<GpuListOf<std::string>> list;
    void SetUp() override {
        list = stage.gpuRoot().addChild(std::make_shared<GpuListOf<std::string>>(
            670, 740, [] { return std::make_shared<NameRow>(); }));
    }
    // The cast of a null pointer is null, so an index without a row gives null here and callers
    // can test for it.
    std::shared_ptr<NameRow> row(std::size_t index) const {
        return std::dynamic_pointer_cast<NameRow>(list->rowForItem(index));
    }
};

TEST_F(GpuListOfTest, RowsDrawTheItemsOfTheCollectionThatReplacedTheLast) {
    list->setItems({"a", "b", "c"});
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->list(), list.get());
    EXPECT_EQ(row(2)->shown, "c");
    list->setItems({"x", "y"});
    EXPECT_EQ(row(0)->shown, "x");
    EXPECT_EQ(row(2), nullptr);
    EXPECT_EQ(list->itemAt(2), nullptr);
}

TEST_F(GpuListOfTest, OneReplacedItemRedrawsOnlyItsRow) {
    std::vector<std::string> items;
    for (int i = 0; i < 50; ++i) {
        items.push_back("table " + std::to_string(i));
    }
    list->setItems(items);
    // Compared as a difference, since filling the list may draw a row more than once.
    const int firstDrawings = row(0)->drawings;
    EXPECT_TRUE(list->setItemAt(3, "changed"));
    EXPECT_EQ(row(3)->shown, "changed");
    EXPECT_EQ(row(0)->drawings, firstDrawings);
    EXPECT_TRUE(list->setItemAt(40, "out of view"));  // kept for when it scrolls in
    EXPECT_FALSE(list->setItemAt(50, "beyond"));
    // 88 * 40 = 3520 puts the top of item 40 at the top of the view. Its row must then draw the
    // text stored while it had none in view.
    list->setScrollPosition(88 * 40);
    EXPECT_EQ(row(40)->shown, "out of view");
}

// A picture of three bands: red rows 0-4, green 5-19, blue 20-24.
std::shared_ptr<Picture> bandedPicture() {
    auto picture = Picture::create(4, 25);
    cairo_t* cr = cairo_create(picture->surface());
    const struct {
        double top, height, r, g, b;
    } bands[] = {{0, 5, 1, 0, 0}, {5, 15, 0, 1, 0}, {20, 5, 0, 0, 1}};
    for (const auto& band : bands) {
        cairo_set_source_rgb(cr, band.r, band.g, band.b);
        cairo_rectangle(cr, 0, band.top, 4, band.height);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface is flushed before its pixels are read.
    cairo_surface_flush(picture->surface());
    return picture;
}

// The colour (0xRRGGBB) of each row of the slice drawn at a height.
std::vector<uint32_t> drawnRows(ThreeSliceBitmap& slice, int height) {
    slice.setHeight(height);
    // The target is as tall as the slice, so row y of one is row y of the other.
    auto target = Picture::create(4, height);
    cairo_t* cr = cairo_create(target->surface());
    slice.paintContent(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target->surface());
    std::vector<uint32_t> rows;
    for (int y = 0; y < height; ++y) {
        // The mask drops the alpha byte and leaves the colour alone.
        rows.push_back(target->pixel(1, y) & 0xFFFFFF);
    }
    return rows;
}

TEST(ThreeSliceBitmapTest, StretchesTheMiddleBandAndKeepsTheCaps) {
    // Caps of 5 rows above and 25 - 5 - 15 = 5 below. At height 100 the middle takes the other 90,
    // rows 5 to 94, and the bottom cap rows 95 to 99; the sampled rows stay clear of the seams.
    ThreeSliceBitmap slice(bandedPicture(), 5, 15);
    EXPECT_DOUBLE_EQ(slice.height(), 25);
    const auto tall = drawnRows(slice, 100);
    EXPECT_DOUBLE_EQ(slice.height(), 100);
    EXPECT_DOUBLE_EQ(slice.scaleY(), 1);
    for (int y : {0, 4}) {
        EXPECT_EQ(tall[y], 0xFF0000u) << y;
    }
    for (int y : {6, 50, 93}) {
        EXPECT_EQ(tall[y], 0x00FF00u) << y;
    }
    for (int y : {96, 99}) {
        EXPECT_EQ(tall[y], 0x0000FFu) << y;
    }
    // Shorter than its caps: the caps share the height and the middle is gone.
    const auto squat = drawnRows(slice, 6);
    EXPECT_EQ(squat[0], 0xFF0000u);
    EXPECT_EQ(squat[5], 0x0000FFu);
}

TEST(ThreeSliceBitmapTest, BandsOutsideThePictureAreKeptInsideIt) {
    // A top cap of 20 leaves 5 of the 25 rows for the middle, however much is asked, and none for
    // the bottom cap: the caps add up to 20.
    ThreeSliceBitmap slice(bandedPicture(), 20, 100);
    EXPECT_DOUBLE_EQ(slice.capsHeight(), 20);
    ThreeSliceBitmap none(nullptr, 5, 15);
    none.setHeight(40);
    EXPECT_DOUBLE_EQ(none.width(), 0);
    // Neither NaN nor a negative height makes a middle band, so all 25 rows count as caps.
    ThreeSliceBitmap nan(bandedPicture(), std::nan(""), -3);
    EXPECT_DOUBLE_EQ(nan.capsHeight(), 25);
}

TEST_F(GpuListOfTest, AThreeSliceThumbGrowsWithTheShareInViewWithoutScaling) {
    auto thumb = std::make_shared<ThreeSliceBitmap>(bandedPicture(), 5, 15);
    list->setScrollBarThumb(thumb);
    list->setItems(std::vector<std::string>(100, "t"));
    EXPECT_TRUE(thumb->visible());
    // 100 rows of 88 make 8800, of which 740 are in view; the thumb takes that share of the 740
    // track, about 62.2.
    EXPECT_NEAR(thumb->height(), 740.0 * 740 / 8800, 1e-9);
    EXPECT_DOUBLE_EQ(thumb->scaleY(), 1);
    EXPECT_DOUBLE_EQ(thumb->x(), 670 - 4);
    list->setScrollPosition(list->maxScrollPosition());
    EXPECT_DOUBLE_EQ(thumb->y() + thumb->height(), 740);
    // One row of 88 fits in 740, so there is nothing to scroll.
    list->setItems({"a"});
    EXPECT_FALSE(thumb->visible());
}

}  // namespace
