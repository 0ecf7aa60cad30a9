/*
 * Looks up symbols of the project's own art by name and checks the recipe each one gives: its
 * picture, button mode, clip frames, button looks or children. The library is one static state for
 * the whole program, so the fixture opens it before each test and resets it afterwards. The
 * expected sizes and names are those of the real assets and must change along with them.
 */
#include "platform/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::ArtLibrary;
using platform::SymbolKind;

class ArtLibraryTest : public ::testing::Test {
protected:
    // ZADO_SOURCE_DIR comes from the build as a string, so the assets are found whatever the
    // working directory is.
    void SetUp() override { ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets"); }
    void TearDown() override { ArtLibrary::reset(); }
};

TEST_F(ArtLibraryTest, DisplaySymbolsShowANewlyResolvedBitmap) {
    const auto plain = ArtLibrary::recipe("ConfirmFormBGPic");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pictureName, "ConfirmFormBGPicBM");
    EXPECT_FALSE(plain->buttonMode);
    ASSERT_NE(plain->picture, nullptr);
    EXPECT_EQ(plain->picture->width(), 456);
    EXPECT_EQ(plain->picture->height(), 460);

    const auto button = ArtLibrary::recipe("ConfirmFormQDBtnPic");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->buttonMode);
    EXPECT_EQ(button->picture->width(), 78);
    EXPECT_FALSE(ArtLibrary::recipe("LightPic")->buttonMode);
    EXPECT_FALSE(ArtLibrary::recipe("MsgConfirmCloseBtnPic")->buttonMode);
}

TEST_F(ArtLibraryTest, ChoosersReadTheVariantOnceWhenCreated) {
    std::string key = "*";
    // Captures the key by reference, so that changing the variable below changes what the source
    // returns.
    ArtLibrary::setVariantKeySource([&key] { return key; });
    const auto early = ArtLibrary::recipe("LoginInBG");
    // The recipe made before this keeps its picture. Only the one created afterwards sees "ipad",
    // which shows that the key is read at creation and not when the recipe is used.
    key = "ipad";
    const auto late = ArtLibrary::recipe("LoginInBG");
    ASSERT_TRUE(early && late);
    EXPECT_EQ(early->pictureName, "LoginInBGPic");
    EXPECT_EQ(early->picture->width(), 694);
    EXPECT_EQ(late->pictureName, "LoginInBG768_1024PicBM");
    EXPECT_EQ(late->picture->height(), 1024);
    // The key is still "ipad" here, so this width also belongs to that variant.
    EXPECT_EQ(ArtLibrary::recipe("LoginInKillerBG")->picture->width(), 576);
    EXPECT_TRUE(ArtLibrary::recipe("DiscoverBtnNormalPic")->buttonMode);
}

TEST_F(ArtLibraryTest, WithoutAVariantSourceChoosersShowTheGenericPicture) {
    EXPECT_EQ(ArtLibrary::recipe("SendChatBtnNormalIOSPic")->picture->width(), 65);
    EXPECT_EQ(ArtLibrary::recipe("SelectGameTypeBG")->picture->height(), 1280);
}

TEST_F(ArtLibraryTest, ClipsCarryEveryFrameAndTheirStop) {
    const auto dead = ArtLibrary::recipe("DeadAnimateMC");
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->frames.size(), 60u);
    EXPECT_EQ(dead->entry->stopFrame, 60);
    EXPECT_TRUE(dead->buttonMode);
    EXPECT_NE(dead->frames.front().picture, dead->frames.back().picture);
    // A clip's own picture is the very object of its first frame, not an equal copy.
    EXPECT_EQ(dead->picture, dead->frames.front().picture);
    const auto icon = ArtLibrary::recipe("ShaShouIconMC");
    EXPECT_EQ(icon->frames.size(), static_cast<std::size_t>(icon->entry->frameCount));
}

TEST_F(ArtLibraryTest, ArtButtonsHaveALookForEachState) {
    const auto login = ArtLibrary::recipe("LoginBtn");
    ASSERT_TRUE(login);
    ASSERT_NE(login->looks.up, nullptr);
    ASSERT_NE(login->looks.down, nullptr);
    // The two states must be different pictures of the same width.
    EXPECT_NE(login->looks.up, login->looks.down);
    EXPECT_EQ(login->looks.up->width(), login->looks.down->width());
}

TEST_F(ArtLibraryTest, SpritesListTheirChildrenWithButtonLooks) {
    const auto mask = ArtLibrary::recipe("UserNameMaskPic");
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->children.size(), 1u);
    // The child is a button inside a sprite: its name comes from the child entry, while its looks
    // are resolved beside it and must match the declared width.
    EXPECT_EQ(mask->children[0].child.name, "userNameMaskBtn");
    ASSERT_NE(mask->children[0].looks.up, nullptr);
    EXPECT_EQ(mask->children[0].looks.up->width(), mask->children[0].child.size.width);
    const auto present = ArtLibrary::recipe("PresentBGPic");
    ASSERT_EQ(present->children.size(), 4u);
    EXPECT_EQ(present->children[0].looks.up, nullptr);  // a text field
}

TEST_F(ArtLibraryTest, SharedBitmapsForTextures) {
    const auto bar = ArtLibrary::picture("RoomBarPicBM");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), 660);
    EXPECT_EQ(bar->height(), 88);
    // Compares pointers: asking twice gives the same shared picture.
    EXPECT_EQ(ArtLibrary::picture("RoomBarPicBM"), bar);
    EXPECT_EQ(ArtLibrary::picture("KaiJu"), nullptr);
}

TEST_F(ArtLibraryTest, UnknownNamesResolveToNothing) {
    EXPECT_FALSE(ArtLibrary::has("NoSuchPic"));
    // An unknown name gives an empty recipe and a null picture rather than an exception, so
    // callers have to check the result.
    EXPECT_FALSE(ArtLibrary::recipe("NoSuchPic"));
    EXPECT_EQ(ArtLibrary::picture("NoSuchPic"), nullptr);
}

// Does without the fixture, which would open the assets folder itself. The first reset clears what
// an earlier test may have opened, so that the lookup has to find the folder on its own, and the
// last one leaves nothing open for later tests.
TEST(ArtLibraryDefaults, OpensTheAssetsItFindsWhenNotToldWhere) {
    ArtLibrary::reset();
    const auto folder = ArtLibrary::defaultAssetsFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "symbols.tsv")) << folder;
    EXPECT_TRUE(ArtLibrary::has("ConfirmFormBGPicBM"));
    ArtLibrary::reset();
}

}  // namespace
