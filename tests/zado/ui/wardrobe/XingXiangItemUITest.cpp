/*
 * Tests one item cell of the wardrobe, from the data put into it to the picture, name, validity
 * and description it shows. A picture is looked for in the local store first and downloaded only
 * when it is missing there. Decoding finishes on a later turn of the event loop, so tests that
 * expect a picture must turn the loop before they look. The store and the HTTP client are global
 * settings that the fixture points at its own in-memory objects for each test.
 */
#include "zado/ui/wardrobe/XingXiangItemUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/util/SaveData.h"

namespace zado::ui::wardrobe {
namespace {

using common::util::StaticHttpClientContainer;
using util::SaveData;

constexpr const char* kCdn = "http://cdn";
// The file name is the item type followed by the picture number padded to three digits, so type
// yifu and number 12 give yifu012.png.
constexpr const char* kShirtUrl = "http://cdn/web/resources/images/WuPin/yifu012.png";
// The store key is made of the last folder and the file name, joined by an underscore.
constexpr const char* kShirtStore = "WuPin_yifu012.png";

// A picture of the test server's fixtures.
std::string pngBytes() {
    // Read in binary mode so that the picture's bytes arrive unchanged on platforms that translate
    // line ends.
    std::ifstream in(
        std::string(ZADO_SOURCE_DIR) + "/tools/testserver/fixtures/images/RenWuBImg/3.png",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

XingXiangItemUI::Item shirt() {
    // The 11 is what getWpId returns, and the 12 is the number in the picture's file name.
    return {11, "yifu", 0, 12, "衬衫", "蓝色", "2027-01-05 10:00:00"};
}

class XingXiangItemUITest : public ShellFixture {
protected:
    XingXiangItemUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        SaveData::setBackends(stores, credentials);
        stage.addChild(cell);
    }
    // Clears the global pointer before the client it refers to is destroyed with the fixture.
    ~XingXiangItemUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // Decoding runs on a worker: turns the loop until the picture shows, two seconds at most.
    void runUntilShown() {
        for (int pass = 0; pass < 200 && !cell->getWuPinPic()->hasPicture(); ++pass) {
            loop.runOnce(10);
        }
    }
    // A part can exist and hold its text without being on screen. It counts as shown only while
    // the cell is its parent.
    bool shows(const platform::DisplayObject& part) const { return part.parent() == cell.get(); }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    std::shared_ptr<XingXiangItemUI> cell = std::make_shared<XingXiangItemUI>(5, loop);
};

TEST_F(XingXiangItemUITest, AFilledCellShowsPictureAndNameAndTheSelectionAddsTheDetails) {
    EXPECT_EQ(cell->children().size(), 1u) << "a new cell shows only its background";
    // The 5 given to the cell's constructor is passed on to its picture.
    EXPECT_EQ(cell->getWuPinPic()->getIndex(), 5);
    cell->setItem(shirt(), kCdn);
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, kShirtUrl);
    EXPECT_EQ(cell->nameUI().text(), "衬衫");
    EXPECT_TRUE(shows(*cell->getWuPinPic()));
    EXPECT_FALSE(cell->showsMiaoShu());
    // Answers the one waiting request with a real picture. Once it has decoded, the picture is
    // both shown and kept in the store.
    http.respond(0, pngBytes());
    runUntilShown();
    EXPECT_TRUE(cell->getWuPinPic()->hasPicture());
    EXPECT_TRUE(SaveData::getZadoGameResource(kShirtStore).has_value());

    cell->showMiaoShu();
    EXPECT_TRUE(cell->showsMiaoShu());
    // The validity line is added last, so it lies in front of the other parts.
    EXPECT_EQ(cell->children().back().get(), static_cast<const void*>(&cell->qiXianUI()));
    EXPECT_EQ(cell->miaoShuUI().text(), "(蓝色)");
    cell->removeMiaoShuBGPic();
    EXPECT_FALSE(cell->showsMiaoShu());
    // Removal clears only the display, leaving the background as the single child.
    cell->removeAllPic();
    EXPECT_EQ(cell->children().size(), 1u);
    EXPECT_EQ(cell->getWpId(), 11) << "the fields keep their values";
}

TEST_F(XingXiangItemUITest, TheValidityShowsPermanentItemsAndTheDateOfOthers) {
    struct Case {
        const char* date;
        const char* title;
        const char* line;
    };
    // Only the exact time 2050-12-31 23:59:59 counts as permanent. One second less shows an
    // ordinary end date, cut down to its day. A date without a time, or an empty one, keeps the
    // ordinary title with an empty line.
    for (const Case& c : {Case{"2050-12-31 23:59:59", "有效期为:", "永久"},
                          Case{"2050-12-31 23:59:58", "有效期至:", "2050-12-31"},
                          Case{"2027-01-05", "有效期至:", ""}, Case{"", "有效期至:", ""}}) {
        SCOPED_TRACE(c.date);
        auto item = shirt();
        item.itemDate = c.date;
        cell->setItem(item, kCdn);
        EXPECT_EQ(cell->qiXianUI().titleText(), c.title);
        EXPECT_EQ(cell->qiXianUI().dateText(), c.line);
    }
}

TEST_F(XingXiangItemUITest, TheDescriptionIsPlainTextWithBannedWordsMasked) {
    struct Case {
        const char* description;
        const char* shown;
    };
    // Ampersands and angle brackets appear as typed. A banned word becomes one star per character,
    // so two characters give two stars, and an empty description gets no brackets around it.
    for (const Case& c :
         {Case{"a & b <i>", "(a & b <i>)"}, Case{"你这个傻逼", "(你这个**)"}, Case{"", ""}}) {
        SCOPED_TRACE(c.description);
        auto item = shirt();
        item.description = c.description;
        cell->setItem(item, kCdn);
        EXPECT_EQ(cell->miaoShuUI().text(), c.shown);
    }
}

TEST_F(XingXiangItemUITest, AStoredPictureShowsWithoutADownload) {
    const std::string png = pngBytes();
    // Placed under the key the cell will work out for this item, so the lookup succeeds and no
    // request is made.
    SaveData::saveZadoGameResource(kShirtStore, platform::Bytes(png.begin(), png.end()));
    cell->setItem(shirt(), kCdn);
    runUntilShown();
    EXPECT_TRUE(cell->getWuPinPic()->hasPicture());
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(XingXiangItemUITest, ARefillCancelsThePreviousDownloadAndShowsOnlyTheNewPicture) {
    cell->setItem(shirt(), kCdn);
    auto trousers = shirt();
    // The new type changes the address, so the second filling needs its own request and the first
    // one, still unanswered, is cancelled.
    trousers.itemType = "kuzi";
    cell->setItem(trousers, kCdn);
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_TRUE(http.isCancelled(0));
    EXPECT_EQ(http.request(1).url, "http://cdn/web/resources/images/WuPin/kuzi012.png");
}

TEST_F(XingXiangItemUITest, AnItemOfIdZeroOrOfAnUnknownTypeShowsItsNameAndNoPicture) {
    // Number 0 has no picture, and an unknown type must not become part of an address. Neither
    // case sends a request, and the name is shown all the same.
    for (const auto& [id, type] : {std::pair{0, "yifu"}, std::pair{3, "../../x"}}) {
        auto item = shirt();
        item.id = id;
        item.itemType = type;
        cell->setItem(item, kCdn);
        EXPECT_EQ(cell->nameUI().text(), "衬衫");
        EXPECT_FALSE(cell->getWuPinPic()->hasPicture());
    }
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(XingXiangItemUITest, BytesThatDoNotDecodeShowNothingAndLeaveTheStore) {
    SaveData::saveZadoGameResource(kShirtStore, platform::Bytes{'n', 'o', 'p', 'e'});
    cell->setItem(shirt(), kCdn);
    // Waits for the broken entry to leave the store, for at most fifty turns, because the bytes
    // are found to be bad only when decoding runs.
    for (int pass = 0; pass < 50 && SaveData::getZadoGameResource(kShirtStore); ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(cell->getWuPinPic()->hasPicture());
    EXPECT_FALSE(SaveData::getZadoGameResource(kShirtStore).has_value());
    // The next showing downloads the picture again, and a broken download is not stored.
    cell->setItem(shirt(), kCdn);
    // A count of 1 also proves that the first showing used the store and sent no request of its
    // own.
    ASSERT_EQ(http.requestCount(), 1u);
    http.respond(0, "<html>not a picture</html>");
    // No change is expected, so the loop runs a fixed number of turns before the checks.
    for (int pass = 0; pass < 20; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(cell->getWuPinPic()->hasPicture());
    EXPECT_FALSE(SaveData::getZadoGameResource(kShirtStore).has_value());
}

}  // namespace
}  // namespace zado::ui::wardrobe
