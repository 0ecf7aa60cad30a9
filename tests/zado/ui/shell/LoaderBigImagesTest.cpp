/*
 * Feeds pictures to the photo widget, directly or as PNG bytes answered by a scripted HTTP client,
 * and checks the size, place and number of what it shows. A download passes through a request, a
 * decode on a worker and a hand-back on the event loop, so the tests must run the loop before they
 * look for a photo. Pictures of different sizes serve as markers: the shown box tells which
 * request won.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/picture/Picture.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/LoaderBigImages.h"

using common::util::StaticHttpClientContainer;
using platform::Picture;
using zado::ui::shell::LoaderBigImages;

namespace {

std::string pngOf(int width, int height) {
    auto picture = Picture::create(width, height);
    std::string png;
    // Cairo hands the PNG over in chunks, so each call appends. The lambda captures nothing
    // because cairo takes a plain function pointer; the string travels through the closure
    // argument instead.
    cairo_surface_write_to_png_stream(
        picture->surface(),
        [](void* out, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    return png;
}

class LoaderBigImagesTest : public ShellFixture {
protected:
    LoaderBigImagesTest() { StaticHttpClientContainer::setHttpClient(&http); }
    // The client is shared by the whole process. This body runs before the http member is
    // destroyed, so the container is not left pointing at a dead client.
    ~LoaderBigImagesTest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // Measured in the widget's own coordinates, where a picture centred on the origin starts at
    // minus half its size.
    static platform::Rectangle shownBox(const LoaderBigImages& photo) {
        return photo.getChildAt(0)->getBounds(&photo);
    }
    // The bytes are decoded on a worker: runs the loop until the photo is handed back, for
    // two seconds at most.
    bool runUntilShown(const LoaderBigImages& photo) {
        for (int pass = 0; pass < 200 && photo.numChildren() == 0; ++pass) {
            loop.runOnce(10);
        }
        return photo.numChildren() > 0;
    }
    // For outcomes that leave no state to wait for: the passes give an unwanted hand-back time to
    // arrive.
    void runAWhile() {
        for (int pass = 0; pass < 10; ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ScriptedHttpClient http;
};

TEST_F(LoaderBigImagesTest, PhotosAreFittedAndCentredOnTheOrigin) {
    struct Case {
        int width;
        int height;
        double shownWidth;
        double shownHeight;
    };
    // A photo within 146 x 185 becomes a 125 square whatever its proportions, and 146 x 185 itself
    // still counts as within. A larger one is scaled down in proportion: 400 x 200 takes the
    // factor 146 / 400 = 0.365 and becomes 146 x 73, while 100 x 370 is bound by its height and
    // halves.
    for (const Case& c :
         {Case{100, 100, 125, 125}, Case{146, 185, 125, 125}, Case{30, 180, 125, 125},
          Case{292, 370, 146, 185}, Case{400, 200, 146, 73}, Case{100, 370, 50, 185}}) {
        LoaderBigImages photo{loop};
        photo.showPicture(Picture::create(c.width, c.height));
        ASSERT_EQ(photo.numChildren(), 1u);
        const platform::Rectangle box = shownBox(photo);
        EXPECT_DOUBLE_EQ(box.width, c.shownWidth) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(box.height, c.shownHeight) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(box.x, -c.shownWidth / 2);
        EXPECT_DOUBLE_EQ(box.y, -c.shownHeight / 2);
    }
}

TEST_F(LoaderBigImagesTest, OnlyTheLastRequestedPhotoIsShown) {
    LoaderBigImages photo{loop};
    photo.showImage("http://cdn/a.png");
    photo.showImage("http://cdn/b.png");
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_EQ(http.request(1).method, "GET");
    EXPECT_EQ(http.request(1).url, "http://cdn/b.png");
    EXPECT_TRUE(http.isCancelled(0));
    http.respond(1, pngOf(292, 370));
    EXPECT_EQ(photo.numChildren(), 0u) << "decoded off the loop, shown when handed back";
    ASSERT_TRUE(runUntilShown(photo));
    ASSERT_EQ(photo.numChildren(), 1u);
    EXPECT_DOUBLE_EQ(shownBox(photo).height, 185);

    photo.showImage("http://cdn/c.png");
    EXPECT_EQ(photo.numChildren(), 0u) << "a new request empties the widget at once";
    http.respond(2, pngOf(400, 200));
    // The answer to c is already with the decoder here, so there is no download left to cancel and
    // its result must be discarded. Shown by mistake, c would be 146 wide instead of 125.
    photo.showImage("http://cdn/d.png");
    http.respond(3, pngOf(100, 100));
    ASSERT_TRUE(runUntilShown(photo));
    runAWhile();
    ASSERT_EQ(photo.numChildren(), 1u) << "the decode of an older request is dropped";
    EXPECT_DOUBLE_EQ(shownBox(photo).width, 125);
}

TEST_F(LoaderBigImagesTest, AWidgetGoneBeforeItsDecodeEndsIsNeverCalled) {
    auto gone = std::make_unique<LoaderBigImages>(loop);
    LoaderBigImages kept{loop};
    gone->showImage("http://cdn/gone.png");
    kept.showImage("http://cdn/kept.png");
    http.respond(0, pngOf(292, 370));
    http.respond(1, pngOf(292, 370));
    // Destroyed after its bytes have arrived but before the loop has run, so its decode can still
    // be under way or waiting to be handed back. The kept widget shows that decoding goes on for
    // others.
    gone.reset();
    EXPECT_TRUE(runUntilShown(kept));
    runAWhile();
}

TEST_F(LoaderBigImagesTest, FailuresLeaveItEmpty) {
    LoaderBigImages photo{loop};
    photo.showImage("http://cdn/gone.png");
    http.respond(0, "", 404);
    photo.showImage("http://cdn/garbage.png");
    http.respond(1, "<html>not a picture</html>");
    // These bytes came with a success status, so they fail only in the decoder, and the loop has
    // to run for that to happen.
    runAWhile();
    photo.showImage("http://cdn/down.png");
    http.fail(2);
    EXPECT_EQ(photo.numChildren(), 0u);

    photo.showImage("http://cdn/late.png");
    photo.removeImage();
    EXPECT_TRUE(http.isCancelled(3));
}

}  // namespace
