/*
 * Covers the outfit and card cells and the big picture view: which address each asks for, what is
 * stored, and what stays on view when a cell is refilled. Requests stop at a scripted client until
 * the test answers them by number, and answered pictures are kept through SaveData in memory
 * stores. A picture appears only after the loop has been turned.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/ui/shop/LoaderBigImageUI.h"
#include "zado/ui/shop/PropCellUI.h"
#include "zado/ui/shop/WuPinItemUI.h"
#include "zado/util/SaveData.h"

namespace zado::ui::shop {
namespace {

using common::util::StaticHttpClientContainer;
using util::SaveData;

constexpr const char* kCdn = "http://cdn";

std::string pngBytes() {
    // The path comes from the build's source directory. A missing file gives an empty string here,
    // so it shows up later as a picture that never appears.
    std::ifstream in(
        std::string(ZADO_SOURCE_DIR) + "/tools/testserver/fixtures/images/RenWuBImg/3.png",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShopCellsTest : public ShellFixture {
protected:
    ShopCellsTest() {
        StaticHttpClientContainer::setHttpClient(&http);
        // Each test brings its own memory stores, so a picture saved by one test cannot spare
        // another its download.
        SaveData::setBackends(stores, credentials);
    }
    ~ShopCellsTest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // Decoding runs on a worker: turns the loop until the view shows a picture.
    template <typename View>
    void runUntilShown(const View& view) {
        // Gives up quietly after 200 passes, so a caller that depends on the picture still has to
        // check hasPicture.
        for (int pass = 0; pass < 200 && !view.hasPicture(); ++pass) {
            loop.runOnce(10);
        }
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
};

TEST_F(ShopCellsTest, CellsAskForTheirPicturesByTypeModelAndNumberOrCardId) {
    WuPinItemUI outfit(3, loop);
    PropCellUI card(4, loop);
    outfit.setWuPin(11, "yifu", 1, 5, "长裙", kCdn, "");
    card.setProp(kCdn, 3, "道具卡", 0, 100, 0, 0, "");
    ASSERT_EQ(http.requestCount(), 2u);
    // The file name is the type word, the model and the number run together: yifu, 1 and 5 give
    // yifu15. The item's id 11 plays no part. The stored key is the same name after WuPin_.
    EXPECT_EQ(http.request(0).url, "http://cdn/web/resources/images/WuPin/yifu15.png");
    EXPECT_EQ(http.request(1).url, "http://cdn/web/resources/images/WuPin/prop3.png");
    http.respond(0, pngBytes());
    http.respond(1, pngBytes());
    runUntilShown(*card.getWuPinPic());
    runUntilShown(*outfit.getWuPinPic());
    EXPECT_TRUE(SaveData::getZadoGameResource("WuPin_yifu15.png").has_value());
    EXPECT_TRUE(SaveData::getZadoGameResource("WuPin_prop3.png").has_value());

    // None of these four fills may start a download, and the outfit's earlier picture must go even
    // though no new one comes.
    outfit.setWuPin(0, "yifu", 1, 6, "空", kCdn, "");
    card.setProp(kCdn, 0, "空", 0, 0, 0, 0, "");
    card.setProp(kCdn, -2, "空", 0, 0, 0, 0, "");
    outfit.setWuPin(12, "yifu;rm", 1, 6, "坏", kCdn, "");
    EXPECT_EQ(http.requestCount(), 2u) << "id 0, a card id below 1 and no item type ask for none";
    EXPECT_FALSE(outfit.getWuPinPic()->hasPicture());
    EXPECT_EQ(outfit.getWuPinPic()->getIndex(), 3);
    EXPECT_EQ(card.getGouMaiBtn()->getIndex(), 4);
}

TEST_F(ShopCellsTest, RefillingACellTakesTheOldPartsOffAndAStoredPictureNeedsNoDownload) {
    const std::string png = pngBytes();
    // The key has to match type, model and number of the fill below, or the cell would go to the
    // network.
    SaveData::saveZadoGameResource("WuPin_yifu15.png", platform::Bytes(png.begin(), png.end()));
    WuPinItemUI outfit(0, loop);
    outfit.setWuPin(11, "yifu", 1, 5, "长裙", kCdn, "裙子");
    outfit.showWuPinShuoMingDiaUI("裙子");
    EXPECT_EQ(outfit.getWuPinShuoMingDiaUI()->getUIText(), "裙子");
    // The tip is the sixth child; the refill further down has to bring the count back to five.
    EXPECT_EQ(outfit.numChildren(), 6u) << "background, picture, name, buy, give and tip";
    runUntilShown(*outfit.getWuPinPic());
    EXPECT_TRUE(outfit.getWuPinPic()->hasPicture());
    EXPECT_EQ(http.requestCount(), 0u);

    outfit.setWuPin(12, "kuzi", 1, 2, "短裤", kCdn, "");
    EXPECT_FALSE(outfit.getWuPinPic()->hasPicture()) << "the old picture goes at once";
    EXPECT_EQ(outfit.numChildren(), 5u) << "the tip is off";
    EXPECT_EQ(outfit.nameUI().text(), "短裤");
    outfit.removeWuPinShuoMingDiaUI();
    outfit.removeAllPic();
    // Only the background is left, yet the cell still knows the id of its last item.
    EXPECT_EQ(outfit.numChildren(), 1u);
    EXPECT_EQ(outfit.getBiaoId(), 12);
}

TEST_F(ShopCellsTest, TheLaterOfTwoRequestsIsShownAndUndecodableBytesLeaveTheStore) {
    WuPinItemUI outfit(0, loop);
    outfit.setWuPin(11, "yifu", 1, 5, "长裙", kCdn, "");
    outfit.setWuPin(12, "kuzi", 1, 2, "短裤", kCdn, "");
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_TRUE(http.isCancelled(0)) << "one pending download per view";
    // Answering the cancelled request as well shows that late bytes neither appear nor reach the
    // store.
    http.respond(0, pngBytes());
    http.respond(1, "not a picture");
    // No picture is expected, so there is nothing to wait for; a fixed number of passes gives a
    // wrong one time to appear.
    for (int pass = 0; pass < 50; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(outfit.getWuPinPic()->hasPicture());
    EXPECT_FALSE(SaveData::getZadoGameResource("WuPin_yifu15.png").has_value())
        << "the cancelled download stores nothing";
    // The 12 in this key is model 1 and number 2, not the item's id, which happens to be 12 too.
    EXPECT_FALSE(SaveData::getZadoGameResource("WuPin_kuzi12.png").has_value());
    outfit.setWuPin(12, "kuzi", 1, 2, "短裤", kCdn, "");
    EXPECT_EQ(http.requestCount(), 3u) << "refused bytes are downloaded anew";
}

TEST_F(ShopCellsTest, TheBigPictureTakesTheRequestedSizeOrKeepsItsOwn) {
    LoaderBigImageUI sized{loop};
    LoaderBigImageUI own{loop};
    // The size is set before the picture is requested, and the picture is stretched to it on
    // arrival.
    sized.setSize(258, 370);
    sized.showBigImage("http://cdn/a.jpg", "BigImg_a.jpg");
    own.showBigImage("http://cdn/b.jpg", "BigImg_b.jpg");
    http.respond(0, pngBytes());
    http.respond(1, pngBytes());
    runUntilShown(sized);
    runUntilShown(own);
    ASSERT_TRUE(sized.hasPicture());
    ASSERT_TRUE(own.hasPicture());
    EXPECT_DOUBLE_EQ(sized.width(), 258);
    EXPECT_DOUBLE_EQ(sized.height(), 370);
    // The view without a requested size must not end up with the other's width.
    EXPECT_NE(own.width(), 258);
}

}  // namespace
}  // namespace zado::ui::shop
