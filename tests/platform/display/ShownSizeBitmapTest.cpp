// A drawing painted at the size it is shown (a background, a panel) costs a screen's worth of
// pixels: it is painted only where it is drawn, and held only where nothing else holds it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"
#include "platform/picture/PictureSource.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

// A drawing of one colour, painted at whatever size it is asked for; counts its paintings.
class ShownSizeDrawing : public PictureSource {
public:
    ShownSizeDrawing(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    std::shared_ptr<const Picture> picture() const override { return pictureAt(width_, height_); }
    bool paintsAtShownSize() const override { return true; }
    std::shared_ptr<const Picture> pictureAt(int deviceWidth, int deviceHeight) const override {
        ++paintings;
        auto painted = Picture::create(deviceWidth, deviceHeight);
        cairo_t* cr = cairo_create(painted->surface());
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        latest = painted;
        return painted;
    }
    mutable int paintings = 0;
    mutable std::weak_ptr<const Picture> latest;

private:
    int width_;
    int height_;
};

struct ShownSizeBitmapTest : ::testing::Test {
    Stage stage;
    Renderer renderer{stage, 360, 640};  // half the design size
    std::shared_ptr<ShownSizeDrawing> drawing = std::make_shared<ShownSizeDrawing>(720, 600);
};

TEST_F(ShownSizeBitmapTest, ADrawingBesideTheScreenIsNeverPainted) {
    auto panel = stage.addChild(std::make_shared<Bitmap>(drawing));
    panel->setX(720);  // waiting right of the screen, to slide in
    renderer.render();
    EXPECT_EQ(drawing->paintings, 0);

    panel->setX(480);
    renderer.renderIfChanged();
    EXPECT_EQ(drawing->paintings, 1);
    EXPECT_EQ(renderer.frame().pixel(300, 100), 0xFF0000FFu);
    EXPECT_FALSE(drawing->latest.expired()) << "a shown drawing is kept for the next frames";
}

TEST_F(ShownSizeBitmapTest, BelowACachedViewOnlyTheCachedPictureHoldsTheDrawing) {
    auto background = stage.addChild(std::make_shared<Sprite>());
    background->setCacheAsBitmap(true);
    background->addChild(std::make_shared<Bitmap>(drawing));
    auto marker = stage.addChild(std::make_shared<Sprite>());
    marker->graphics().beginFill(0xFF0000);
    marker->graphics().drawRect(0, 700, 10, 10);
    renderer.render();
    EXPECT_EQ(drawing->paintings, 1);
    EXPECT_TRUE(drawing->latest.expired());
    EXPECT_EQ(renderer.frame().pixel(100, 100), 0xFF0000FFu);

    // A redraw over the background draws it from the cached picture, without painting again.
    marker->setX(100);
    renderer.renderIfChanged();
    EXPECT_EQ(drawing->paintings, 1);
    EXPECT_NE(renderer.frame().pixel(2, 352), 0xFFFF0000u) << "the marker left";
    EXPECT_EQ(renderer.frame().pixel(100, 100), 0xFF0000FFu);

    // A change below the cached view paints the drawing again, the same.
    background->addChild(std::make_shared<Sprite>());
    renderer.renderIfChanged();
    EXPECT_EQ(drawing->paintings, 2);
    EXPECT_EQ(renderer.frame().pixel(100, 100), 0xFF0000FFu);
}

}  // namespace
