#include "zado/res/SymbolLibrary.h"

#include "platform/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::ArtLibrary;
using platform::SymbolKind;

class SymbolLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        zado::res::SymbolLibrary::install([this] { return screenType_; });
    }
    void TearDown() override { ArtLibrary::reset(); }

    std::string screenType_;
};

TEST_F(SymbolLibraryTest, ChoosersFollowTheScreenTypeAtCreation) {
    const std::pair<const char*, int> cases[] = {
        {"", 74}, {"iphoneX", 74}, {"iphone4", 56}, {"iphone5", 66}, {"ipad", 59}};
    for (const auto& [type, height] : cases) {
        screenType_ = type;
        EXPECT_EQ(ArtLibrary::recipe("TextTitlePic")->picture->height(), height) << type;
    }
    screenType_ = "iphone5";
    EXPECT_EQ(ArtLibrary::recipe("RoomQuickChatNormalBtn")->picture->width(), 59);
    screenType_ = "";
    EXPECT_EQ(ArtLibrary::recipe("RoomQuickChatNormalBtn")->picture->width(), 54);
}

TEST_F(SymbolLibraryTest, EverySymbolWithArtResolvesToAPicture) {
    for (const auto& entry : ArtLibrary::manifest().entries()) {
        if (entry.kind == SymbolKind::Cue || entry.kind == SymbolKind::Track) {
            continue;
        }
        const auto recipe = ArtLibrary::recipe(entry.name);
        ASSERT_TRUE(recipe) << entry.name;
        ASSERT_NE(recipe->picture, nullptr) << entry.name;
        EXPECT_GT(recipe->picture->width(), 0) << entry.name;
        if (entry.kind == SymbolKind::Bitmap && entry.declared->width > 0 &&
            entry.declared->width != 970) {
            EXPECT_EQ(recipe->picture->width(), entry.declared->width) << entry.name;
            EXPECT_EQ(recipe->picture->height(), entry.declared->height) << entry.name;
        }
    }
}

}  // namespace
