/*
 * Builds symbols by name from the real art folder and measures the results. The fixture opens the
 * library and installs a callback that reports the current screen type, which a test changes
 * through one field. One test checks that choosers follow that field, the other creates a view for
 * each manifest entry and compares it with the size the manifest fixes.
 */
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
        // The callback reads the field when it is called, so a test can switch screens without
        // installing again. It holds this fixture's address and must not be called once the
        // fixture is gone.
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
    // The same name now gives another picture: 59 wide on iphone5, 54 on the generic screen.
    EXPECT_EQ(ArtLibrary::recipe("RoomQuickChatNormalBtn")->picture->width(), 59);
    screenType_ = "";
    EXPECT_EQ(ArtLibrary::recipe("RoomQuickChatNormalBtn")->picture->width(), 54);
}

// The size a view of the symbol must measure, where the catalogue fixes one.
std::optional<platform::ArtSize> fixedSize(const platform::SymbolEntry& entry) {
    const auto& manifest = ArtLibrary::manifest();
    const platform::SymbolEntry* bitmap = &entry;
    // A display or button has the size of the bitmap it shows: TuiChuBtnPic is measured by
    // TuiChuBtnPicBM. Other kinds apart from bitmaps have no fixed size.
    if (entry.kind == SymbolKind::Display || entry.kind == SymbolKind::Button) {
        bitmap = manifest.find(entry.shows);
    } else if (entry.kind != SymbolKind::Bitmap) {
        return std::nullopt;
    }
    const auto declared = *bitmap->declared;
    // These two declared sizes leave the real one open, so the drawn size counts.
    if (declared == platform::ArtSize{0, 0} || declared == platform::ArtSize{970, 671}) {
        return bitmap->drawn;
    }
    return declared;
}

TEST_F(SymbolLibraryTest, EveryNameConstructsAViewOfItsSize) {
    for (const auto& entry : ArtLibrary::manifest().entries()) {
        const auto view = ArtLibrary::create(entry.name);
        // Sounds have a name but no view, so null is right for them and the measuring below is
        // skipped.
        if (entry.kind == SymbolKind::Cue || entry.kind == SymbolKind::Track) {
            EXPECT_EQ(view, nullptr) << entry.name;
            continue;
        }
        // ASSERT stops the test here, because the next lines dereference the view.
        ASSERT_NE(view, nullptr) << entry.name;
        EXPECT_GT(view->width(), 0) << entry.name;
        if (const auto size = fixedSize(entry)) {
            EXPECT_DOUBLE_EQ(view->width(), size->width) << entry.name;
            EXPECT_DOUBLE_EQ(view->height(), size->height) << entry.name;
        }
    }
}

}  // namespace
