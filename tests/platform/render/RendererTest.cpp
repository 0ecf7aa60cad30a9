/*
 * Draws small scenes through Renderer and checks single pixels, paint counts, cache sizes and
 * redraw areas. The fixture owns a Stage and a Renderer at half the design size. A test adds views
 * to the stage or its gpuRoot, calls render() for a whole frame or renderIfChanged() for what
 * changed since the last one, then reads renderer.frame(). Views are placed in design units, while
 * frame().pixel() and drawnArea() use output pixels, so at() converts between them. Tests on paint
 * counts call render() first, because a partial redraw is judged against the frame before it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

// Pixels are read back as 0xAARRGGBB, so an opaque colour has FF in its top byte. An empty place
// in the frame is expected to be opaque black, not transparent.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;

// The colour is 0xRRGGBB without alpha, unlike the constants above: 0xFF0000 given here is read
// back as kRed. The shape belongs to no stage until the caller adds it, so it can also serve as a
// mask.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(rgb);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

// Takes 0xAARRGGBB and splits it into cairo's channels from 0 to 1: kBlue gives red 0, green 0,
// blue 1 and alpha 1.
std::shared_ptr<Picture> solidPicture(int w, int h, uint32_t argb) {
    auto picture = Picture::create(w, h);
    cairo_t* cr = cairo_create(picture->surface());
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return picture;
}

// A 720 x 1280 design drawn at half size: one output pixel per two design pixels.
struct RendererTest : ::testing::Test {
    Stage stage;
    // The renderer is built from the stage, so the stage is declared before it: constructed first
    // and destroyed after it.
    Renderer renderer{stage, 360, 640};
    // Takes design coordinates. The integer division drops the odd unit, so 480 and 481 both read
    // output pixel 240.
    uint32_t at(int designX, int designY) const {
        return renderer.frame().pixel(designX / 2, designY / 2);
    }
};

TEST_F(RendererTest, DrawsShapesBitmapsMasksAndAlphaAtTheOutputScale) {
    stage.addChild(rect(0, 0, 200, 200, 0xFF0000));
    // With its scale of 2 the picture covers x 300 to 500, so 480 is inside and 520 outside;
    // unstretched it would end at 400.
    auto bitmap = stage.addChild(std::make_shared<Bitmap>(solidPicture(100, 100, kBlue)));
    bitmap->setPosition(300, 0);
    bitmap->setScale(2, 1);

    auto masked = stage.addChild(std::make_shared<Sprite>());
    masked->addChild(rect(0, 400, 400, 100, 0x00FF00));
    // The mask is not on the stage and its fill of 0 does not show: it lends its area, x 0 to 100,
    // and not its colour.
    masked->setMask(rect(0, 400, 100, 100, 0));

    auto faded = stage.addChild(rect(0, 600, 100, 100, 0xFFFFFF));
    faded->setAlpha(0.5);
    auto hidden = stage.addChild(rect(0, 800, 100, 100, 0xFFFFFF));
    hidden->setVisible(false);

    renderer.render();
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(250, 100), kBlack);
    EXPECT_EQ(at(480, 50), kBlue);  // stretched to 200 wide
    EXPECT_EQ(at(520, 50), kBlack);
    EXPECT_EQ(at(50, 450), kGreen);
    EXPECT_EQ(at(150, 450), kBlack);  // clipped by the mask
    // White at alpha 0.5 over black gives about 127.5 in a channel; the margin of 2 leaves room
    // for rounding.
    const uint32_t grey = at(50, 650);
    EXPECT_NEAR(static_cast<int>(grey & 0xFF), 128, 2);
    EXPECT_EQ(at(50, 850), kBlack);
}

TEST_F(RendererTest, ScalesEachAxisByItsOwnFactor) {
    Renderer wide(stage, 1440, 640);  // x doubled, y halved
    stage.addChild(rect(0, 0, 100, 100, 0xFF0000));
    wide.render();
    // The 100 x 100 square becomes 200 x 50 output pixels, so column 199 and row 49 are the last
    // ones inside it.
    EXPECT_EQ(wide.frame().pixel(199, 49), kRed);
    EXPECT_EQ(wide.frame().pixel(201, 49), kBlack);
    EXPECT_EQ(wide.frame().pixel(199, 51), kBlack);
}

// Half a design pixel is a quarter of an output pixel at this scale.
TEST_F(RendererTest, PicturesBetweenPixelsCoverWholePixelsAndMeetWithoutASeam) {
    // 50 to 51.5 and 51.5 to 53 output pixels: their edges go to 50, 52 and 53.
    for (const double x : {100.0, 103.0}) {
        stage.addChild(std::make_shared<Bitmap>(solidPicture(3, 3, kBlue)))->setPosition(x, 0);
    }
    renderer.render();
    // Entry 0 is output pixel 49. The first picture fills pixels 50 and 51 and the second fills
    // 52; a blended edge or a gap would change an entry.
    const std::vector<uint32_t> row{kBlack, kBlue, kBlue, kBlue, kBlack};
    for (int x = 49; x <= 53; ++x) {
        EXPECT_EQ(renderer.frame().pixel(x, 0), row[static_cast<std::size_t>(x - 49)]) << x;
    }
}

TEST_F(RendererTest, AMaskClipsWholePixels) {
    auto masked = stage.addChild(std::make_shared<Sprite>());
    masked->addChild(rect(0, 0, 200, 200, 0x00FF00));
    auto round = std::make_shared<Shape>();
    round->graphics().beginFill(0);
    // In the output the circle has its centre at (50, 50) and a radius of 38.65, so it ends before
    // 89 and lies wholly inside the 100 x 100 pixels scanned below.
    round->graphics().drawCircle(100, 100, 77.3);
    masked->setMask(round);
    renderer.render();
    int inside = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const uint32_t pixel = renderer.frame().pixel(x, y);
            // An antialiased mask edge would leave darker greens here. A pixel must be fully in or
            // fully out.
            ASSERT_TRUE(pixel == kGreen || pixel == kBlack) << x << "," << y;
            inside += pixel == kGreen ? 1 : 0;
        }
    }
    // The circle's area is about 4693 output pixels. Rounding the edge to whole pixels may shift
    // the count a little, hence the margin of 100.
    EXPECT_NEAR(inside, 3.14159 * 38.65 * 38.65, 100);
}

TEST_F(RendererTest, TheGpuLayerLiesBeneathTheStage) {
    // The blue square is larger than the red one, so it shows where the stage is empty, at (300,
    // 300), and is covered at (100, 100).
    stage.gpuRoot().addChild(rect(0, 0, 400, 400, 0x0000FF));
    stage.addChild(rect(0, 0, 200, 200, 0xFF0000));
    renderer.render();
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(300, 300), kBlue);
}

TEST_F(RendererTest, TintReplacesColoursAndKeepsAlpha) {
    auto tinted = stage.addChild(std::make_shared<Sprite>());
    tinted->addChild(rect(0, 0, 100, 100, 0xFF0000));
    tinted->setTintColor(0x00FF00);
    renderer.render();
    EXPECT_EQ(at(50, 50), kGreen);
    EXPECT_EQ(at(150, 50), kBlack);
}

TEST_F(RendererTest, TextIsDrawnInItsColour) {
    auto field = stage.addChild(std::make_shared<TextField>());
    TextFormat format;
    format.size = 60;
    format.color = 0xFFFFFF;
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText("国国国");
    renderer.render();
    int lit = 0;
    // Steps of 2 design units move one output pixel, so no pixel is counted twice. The bounds are
    // the size that the field reports for itself after the text is set.
    for (int y = 0; y < static_cast<int>(field->height()); y += 2) {
        for (int x = 0; x < static_cast<int>(field->width()); x += 2) {
            // The low byte is blue, which white text fills; the threshold of 200 leaves out the
            // dim pixels at the edges of the strokes.
            lit += (at(x, y) & 0xFF) > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(at(static_cast<int>(field->width()) + 10, 10), kBlack);
}

TEST_F(RendererTest, ACachedViewKeepsItsPictureUntilItsContentChanges) {
    auto panel = stage.addChild(std::make_shared<Sprite>());
    auto inner = panel->addChild(rect(0, 0, 100, 100, 0xFF0000));
    auto masked = panel->addChild(rect(100, 0, 100, 100, 0x00FF00));
    // The mask leaves the green half of its own view, x 100 to 150, so the cached picture must
    // hold the clipped result: 120 is green and 170 black.
    masked->setMask(rect(100, 0, 50, 100, 0));
    panel->setCacheAsBitmap(true);
    renderer.render();
    // One picture is kept for the panel as a whole; its children do not get their own.
    EXPECT_EQ(renderer.cachedViewCount(), 1u);
    EXPECT_EQ(at(50, 50), kRed);
    EXPECT_EQ(at(120, 50), kGreen);
    EXPECT_EQ(at(170, 50), kBlack);

    panel->setPosition(300, 300);  // moving reuses the picture
    renderer.render();
    EXPECT_EQ(at(350, 350), kRed);
    EXPECT_EQ(at(420, 350), kGreen);
    EXPECT_EQ(at(470, 350), kBlack);
    // The place the panel left must be cleared, even though its picture is reused elsewhere.
    EXPECT_EQ(at(50, 50), kBlack);

    inner->setTintColor(0x0000FF);  // a change below the view redraws its picture
    renderer.render();
    EXPECT_EQ(at(350, 350), kBlue);

    // Removing the view is not enough to drop its picture at once; the count is checked after the
    // next render().
    stage.removeChild(panel.get());
    renderer.render();
    EXPECT_EQ(renderer.cachedViewCount(), 0u);
}

TEST_F(RendererTest, ACachedPictureHoldsOnlyThePartItsClipsAndTheFrameLeave) {
    // 400 x 400 design pixels, 200 x 200 in the output; its lower half is below the frame.
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->addChild(rect(0, 0, 400, 400, 0xFF0000));
    // This strip marks the bottom 40 units of the panel, so the scrolled check below can tell the
    // bottom from the rest.
    panel->addChild(rect(0, 360, 400, 40, 0x00FF00));
    panel->setCacheAsBitmap(true);
    panel->setPosition(0, 1080);
    renderer.render();
    EXPECT_EQ(at(100, 1200), kRed);
    // From y 1080 to the frame's end at 1280 there are 200 design rows, or 100 output rows. The
    // visible part is 200 x 100 = 20000 pixels, and the limit of 22220 leaves a small border but
    // rules out the whole 40000.
    EXPECT_LT(renderer.cachedPixelCount(), 202u * 110u);

    // Inside a window that shows a quarter of it.
    auto window = stage.addChild(std::make_shared<Sprite>());
    stage.removeChild(panel.get());
    window->addChild(panel);
    // The window shows 200 x 200 design units, 100 x 100 output pixels, so the limit of 110 x 110
    // again allows just a small border.
    window->setScrollRect(Rectangle{0, 0, 200, 200});
    panel->setPosition(0, 0);
    renderer.render();
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(300, 100), kBlack);
    EXPECT_LT(renderer.cachedPixelCount(), 110u * 110u);

    // Scrolled to the bottom: the part now shown is drawn, though the panel did not change.
    window->setScrollRect(Rectangle{0, 200, 200, 200});
    renderer.render();
    EXPECT_EQ(at(100, 100), kRed);
    // With the window scrolled by 200, row 190 shows the panel's row 390, which lies in the green
    // strip from 360 to 400.
    EXPECT_EQ(at(100, 190), kGreen);
    EXPECT_LT(renderer.cachedPixelCount(), 110u * 110u);
}

TEST_F(RendererTest, AnAnchoredGpuViewIsClippedLikeItsAnchor) {
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->setPosition(200, 0);
    // The mask keeps stage coordinates although the panel stands at x 200. Were it moved along, it
    // would reach 500 and the pixel at 350 would be blue.
    panel->setMask(rect(0, 0, 300, 1280, 0));  // shows x < 300 only
    auto text = stage.gpuRoot().addChild(rect(0, 0, 400, 100, 0x0000FF));
    // The anchor places the text relative to the panel: it spans x 200 to 600 before clipping,
    // which is why 100 is black.
    text->setPlacementAnchor(panel);
    renderer.render();
    EXPECT_EQ(at(100, 50), kBlack);
    EXPECT_EQ(at(250, 50), kBlue);
    EXPECT_EQ(at(350, 50), kBlack);
}

TEST_F(RendererTest, AnAnchoredGpuViewIsDrawnAboveItsAnchorAndBelowTheViewsAboveIt) {
    stage.addChild(rect(0, 0, 720, 1280, 0xFF0000));  // the table under the panel
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->setPosition(200, 0);
    panel->addChild(rect(0, 0, 300, 300, 0x00FF00));
    stage.addChild(rect(400, 0, 100, 100, 0x0000FF));  // a dialog over the panel
    auto text = stage.gpuRoot().addChild(rect(0, 0, 250, 200, 0xFFFFFF));
    // Relative to the panel at x 200 the text covers x 220 to 470 and y 20 to 220. The dialog
    // hides it from 400 on, and (250, 260) lies below it, on the panel.
    text->setPosition(20, 20);
    text->setPlacementAnchor(panel);
    renderer.render();
    EXPECT_EQ(at(100, 50), kRed);
    EXPECT_EQ(at(250, 50), 0xFFFFFFFF);
    EXPECT_EQ(at(450, 50), kBlue);
    EXPECT_EQ(at(250, 260), kGreen);

    // Moving the panel moves the text with it, also when only part of the frame is redrawn.
    panel->setX(300);
    ASSERT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(at(250, 50), kRed);
    // The text now covers x 320 to 570, and the dialog still hides the part from 400 to 500.
    EXPECT_EQ(at(350, 50), 0xFFFFFFFF);
    EXPECT_EQ(at(450, 50), kBlue);
}

TEST_F(RendererTest, RedrawsOnlyAfterAChange) {
    auto box = stage.addChild(rect(0, 0, 100, 100, 0xFF0000));
    // The first call draws even though no frame came before it; the second finds nothing new.
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_FALSE(renderer.renderIfChanged());
    box->setX(200);
    // A change in the stage and one below gpuRoot are taken up by the same redraw, after which
    // nothing is left to draw.
    stage.gpuRoot().addChild(rect(0, 0, 10, 10, 0x0000FF));
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(at(250, 50), kRed);
    EXPECT_FALSE(renderer.renderIfChanged());
}

TEST_F(RendererTest, WritesAPngThatDecodesToTheFrame) {
    stage.addChild(rect(0, 0, 100, 100, 0xFF0000));
    renderer.render();
    // The process id in the name keeps test runs that overlap from writing the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("zado-render-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer.writePng(path.string()));
    std::ifstream file(path, std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    auto decoded = Picture::decode(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 360);
    EXPECT_EQ(decoded->pixel(10, 10), kRed);
    EXPECT_FALSE(renderer.writePng("/nonexistent-dir/x.png"));
}

}  // namespace

namespace {

// A view that counts how often it is drawn.
class CountingView : public DisplayObject {
public:
    // paintContent() is const, so the counter has to be mutable.
    mutable int paints = 0;
    void paintContent(cairo_t* /*cr*/) const override { ++paints; }

protected:
    // The renderer can judge whether the view is in sight from these 50 x 50 units, without
    // painting it.
    Rectangle contentBounds() const override { return {0, 0, 50, 50}; }
};

TEST_F(RendererTest, ViewsOutsideTheFrameOrTheirClipAreNotDrawn) {
    auto onScreen = stage.addChild(std::make_shared<CountingView>());
    auto belowStage = stage.addChild(std::make_shared<CountingView>());
    // The design is 1280 high, so a view at y 1400 lies wholly outside the frame.
    belowStage->setY(1400);
    auto list = stage.addChild(std::make_shared<Sprite>());
    list->setScrollRect(Rectangle{0, 0, 720, 200});
    auto inWindow = list->addChild(std::make_shared<CountingView>());
    auto scrolledAway = list->addChild(std::make_shared<CountingView>());
    scrolledAway->setY(300);
    renderer.render();
    EXPECT_EQ(onScreen->paints, 1);
    EXPECT_EQ(belowStage->paints, 0);
    EXPECT_EQ(inWindow->paints, 1);
    EXPECT_EQ(scrolledAway->paints, 0);

    // A change redraws what lies where the changed view was and is, and nothing else.
    auto faraway = stage.addChild(std::make_shared<CountingView>());
    faraway->setPosition(600, 1000);
    renderer.render();
    inWindow->setX(100);
    EXPECT_TRUE(renderer.renderIfChanged());
    // Two whole frames and one partial redraw make 3, while faraway was added after the first
    // frame and is left out of the partial one, so it stays at 1.
    EXPECT_EQ(inWindow->paints, 3);
    EXPECT_EQ(onScreen->paints, 3);  // it lies under the old place
    EXPECT_EQ(faraway->paints, 1);
    const Rectangle area = renderer.drawnArea();
    EXPECT_LE(area.x, 0);
    EXPECT_GE(area.right(), 75);  // (100 + 50) / 2 design pixels per output pixel
    EXPECT_LT(area.bottom(), 60);
}

TEST_F(RendererTest, ChangesFarApartAreDrawnAsBoxesOfTheirOwn) {
    auto top = stage.addChild(std::make_shared<CountingView>());
    auto between = stage.addChild(std::make_shared<CountingView>());
    between->setY(600);
    auto bottom = stage.addChild(std::make_shared<CountingView>());
    bottom->setY(1200);
    renderer.render();
    top->setX(10);
    bottom->setX(10);
    EXPECT_TRUE(renderer.renderIfChanged());
    // A view moved by 10 overlaps its old place, so each of the two gives one box, and between at
    // y 600 lies in neither.
    EXPECT_EQ(renderer.drawnBoxes().size(), 2u);
    EXPECT_EQ(top->paints, 2);
    EXPECT_EQ(bottom->paints, 2);
    EXPECT_EQ(between->paints, 1);
    // The box around them all still tells where the drawing went.
    EXPECT_LE(renderer.drawnArea().y, 0);
    EXPECT_GE(renderer.drawnArea().bottom(), 625);

    // Boxes that overlap become one.
    top->setX(20);
    // The old place at y 600 and the new one at 30 are far apart, yet one box is expected, since
    // the new place also overlaps top, which covers y 0 to 50.
    between->setY(30);
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(renderer.drawnBoxes().size(), 1u);
}

TEST_F(RendererTest, AChangeBelowAMaskedViewRedrawsOnlyInsideTheMask) {
    auto faraway = stage.addChild(std::make_shared<CountingView>());
    faraway->setPosition(600, 1000);
    auto masked = stage.addChild(std::make_shared<Sprite>());
    auto inside = masked->addChild(rect(0, 0, 200, 200, 0x00FF00));
    auto window = stage.addChild(rect(0, 0, 100, 100, 0));
    masked->setMask(window);
    renderer.render();
    inside->setX(40);
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(faraway->paints, 1);
    EXPECT_LE(renderer.drawnArea().right(), 52);  // the mask's 100 design pixels, and a pixel
    EXPECT_EQ(at(20, 20), kBlack);
    // Inside now starts at x 40, so 20 is empty, 60 shows through the mask, and 150 is covered by
    // the view but lies outside the mask.
    EXPECT_EQ(at(60, 60), kGreen);
    EXPECT_EQ(at(150, 150), kBlack);

    // Moving the mask changes what shows anywhere it was or is: the frame is drawn whole.
    window->setX(300);
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(faraway->paints, 2);
    // The mask now covers x 300 to 400 and the green view 40 to 240, so nothing of it shows.
    EXPECT_EQ(at(60, 60), kBlack);
}

TEST_F(RendererTest, ARemovedViewIsErasedAndAMovedAnchorMovesItsGpuView) {
    auto box = stage.addChild(rect(0, 0, 100, 100, 0xFF0000));
    auto panel = stage.addChild(std::make_shared<Sprite>());
    auto anchored = stage.gpuRoot().addChild(rect(0, 0, 40, 40, 0x0000FF));
    anchored->setPlacementAnchor(panel);
    renderer.render();
    stage.removeChild(box.get());
    // The panel draws nothing itself, so the blue pixel at (420, 420) can come just from the
    // anchored view, which has followed it to 400 to 440.
    panel->setPosition(400, 400);
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(at(50, 50), kBlack);
    EXPECT_EQ(at(420, 420), kBlue);
    // The extra parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_FALSE(renderer.drawnArea() == (Rectangle{0, 0, 360, 640}));
}

}  // namespace

namespace {

TEST_F(RendererTest, SoManyChangesBetweenFramesAreDrawnAsAWholeFrame) {
    std::vector<std::shared_ptr<Shape>> boxes;
    // The loop runs to kMaxEntries inclusive, so moving the boxes below makes one change more than
    // that limit.
    for (std::size_t i = 0; i <= ChangeLog::kMaxEntries; ++i) {
        boxes.push_back(stage.addChild(rect(0, 0, 2, 2, 0xFF0000)));
    }
    renderer.render();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The boxes go in rows of 300: index 100 lands on (100, 600), the red pixel read below,
        // and index 301 on (1, 601).
        boxes[i]->setPosition(static_cast<double>(i % 300), 600.0 + static_cast<double>(i / 300));
    }
    EXPECT_TRUE(renderer.renderIfChanged());
    EXPECT_EQ(renderer.drawnArea(), (Rectangle{0, 0, 360, 640}));
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(100, 600), kRed);
}

}  // namespace
