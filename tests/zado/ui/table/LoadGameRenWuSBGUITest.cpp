/*
 * Checks that a seat's background picture shows from the local store or not at all when its
 * download is taken away or brings no picture. The fixture installs a scripted HTTP client and
 * in-memory stores, so a test decides when and with what a request is answered. A loaded picture
 * appears only after the loop has turned, so tests run it before they look.
 */
#include "zado/ui/table/LoadGameRenWuSBGUI.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/picture/Picture.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/util/SaveData.h"

namespace zado::ui::table {
namespace {

using common::util::StaticHttpClientContainer;
using util::SaveData;

// Builds PNG bytes although the tests use .jpg names, so the stored picture can show only if
// decoding goes by content.
platform::Bytes jpgStandIn() {
    auto picture = platform::Picture::create(8, 8);
    platform::Bytes png;
    cairo_surface_write_to_png_stream(
        picture->surface(),
        [](void* out, const unsigned char* data, unsigned int length) {
            auto& bytes = *static_cast<platform::Bytes*>(out);
            // Cairo may deliver the image in several pieces, so each call appends to what is
            // there.
            bytes.insert(bytes.end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    return png;
}

class LoadGameRenWuSBGUITest : public ShellFixture {
protected:
    LoadGameRenWuSBGUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        SaveData::setBackends(stores, credentials);
    }
    // Clears the global pointer before the members, and with them the client it points to, are
    // destroyed.
    ~LoadGameRenWuSBGUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // Decoding runs on a worker: turns the loop until the picture shows, two seconds at most.
    void runUntilShown() {
        for (int pass = 0; pass < 200 && !background.hasPicture(); ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    // Declared last, so it is destroyed before the client and the stores set up for it.
    LoadGameRenWuSBGUI background{loop};
};

TEST_F(LoadGameRenWuSBGUITest, AStoredPictureShowsWithoutADownload) {
    // Stored under the same key that showRenWuBG receives next, which is why no request is needed.
    SaveData::saveZadoGameResource("RenWuSImg_4.jpg", jpgStandIn());
    background.showRenWuBG("http://cdn/web/resources/images/RenWuSImg/4.jpg", "RenWuSImg_4.jpg");
    runUntilShown();
    EXPECT_TRUE(background.hasPicture());
    EXPECT_TRUE(background.visible());
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(LoadGameRenWuSBGUITest, APictureTakenAwayWhileDownloadingNeverShows) {
    background.showRenWuBG("http://cdn/a.jpg", "RenWuSImg_a.jpg");
    ASSERT_EQ(http.requestCount(), 1u);
    background.removeLoader();
    EXPECT_TRUE(http.isCancelled(0));
    const platform::Bytes picture = jpgStandIn();
    // Answers with valid picture bytes after the cancellation, so only the removal can explain
    // that nothing shows.
    http.respond(0, std::string(picture.begin(), picture.end()));
    runUntilShown();
    EXPECT_FALSE(background.hasPicture());
    EXPECT_FALSE(background.visible());
}

TEST_F(LoadGameRenWuSBGUITest, BytesThatAreNoPictureShowNothing) {
    background.showRenWuBG("http://cdn/b.jpg", "RenWuSImg_b.jpg");
    http.respond(0, "<script>no picture</script>");
    // A fixed number of turns, as a failed decode gives no picture to wait for.
    for (int pass = 0; pass < 20; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(background.hasPicture());
    EXPECT_FALSE(background.visible());
}

}  // namespace
}  // namespace zado::ui::table
