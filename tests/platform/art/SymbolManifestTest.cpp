/*
 * Exercises the parser of the tab-separated symbol table on text held in memory. One good table,
 * kGood, is read back column by column, then reused as the start of tables that end in a bad line
 * or in lines that point at missing bitmaps. The parser collects faults in errors() and goes on
 * reading, so the tests look both at the error list and at the entries that are left. The expected
 * counts and line numbers rest on the exact length of kGood.
 */
#include "platform/art/SymbolManifest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ArtSize;
using platform::SpriteChild;
using platform::SymbolKind;
using platform::SymbolManifest;

// The separator depends on whether the line is still empty, so an empty first cell would swallow
// the tab after it and shift the columns. The tables write "-" for a cell without a value.
std::string row(std::initializer_list<const char*> cells) {
    std::string line;
    for (const char* cell : cells) {
        line += (line.empty() ? "" : "\t") + std::string(cell);
    }
    return line + "\n";
}

const std::string kGood =
    "# a comment line\n"
    "\n" +
    row({"OkPicBM", "bitmap", "78x31", "78x31", "-", "button:normal", "确定", "-", "-"}) +
    row({"BigPicBM", "bitmap", "0x0", "720x1280", "-", "screen:night", "-", "-", "-"}) +
    row({"OkPic", "button", "-", "-", "OkPicBM", "-", "-", "-", "-"}) +
    row({"TitlePic", "chooser", "-", "-", "iphone4:BigPicBM,*:OkPicBM", "-", "-", "-", "-"}) +
    row({"BoardPic", "sprite", "-", "300x200", "-", "panel", "-",
         "zh:button:全部@10,20,100,40;p0:text@0,70,80,30", "-"}) +
    row({"DeadMC", "clip", "-", "100x100", "-", "clip:death", "-", "-", "60;stop=60"}) +
    row({"KaiJu", "cue", "-", "-", "-", "-", "-", "-", "-"});

TEST(SymbolManifest, ReadsEveryColumnOfGoodLines) {
    const auto manifest = SymbolManifest::parse(kGood);
    // The streamed message is evaluated only when the assertion fails, which is when the list has
    // a first element.
    ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    ASSERT_EQ(manifest.entries().size(), 7u);

    const auto* ok = manifest.find("OkPicBM");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->kind, SymbolKind::Bitmap);
    EXPECT_EQ(ok->declared, (ArtSize{78, 31}));
    EXPECT_EQ(ok->label, "确定");

    // A declared size may be 0x0, while a drawn size with a zero side is refused, as the 0x10 case
    // below shows.
    EXPECT_EQ(manifest.find("BigPicBM")->declared, (ArtSize{0, 0}));
    EXPECT_EQ(manifest.find("BigPicBM")->drawn, (ArtSize{720, 1280}));
    EXPECT_EQ(manifest.find("OkPic")->shows, "OkPicBM");

    // The cell "iphone4:BigPicBM,*:OkPicBM" is split at the comma into key and bitmap pairs, which
    // keep their written order.
    const auto& variants = manifest.find("TitlePic")->variants;
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0].key, "iphone4");
    EXPECT_EQ(variants[1].bitmap, "OkPicBM");

    // Children are parted by semicolons and written name:type:label@x,y,width,height, where the
    // label may be left out. So "p0:text@0,70,80,30" gives y 70 and a size of 80x30.
    const auto& children = manifest.find("BoardPic")->children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name, "zh");
    EXPECT_EQ(children[0].type, SpriteChild::Type::Button);
    EXPECT_EQ(children[0].label, "全部");
    EXPECT_EQ(children[1].type, SpriteChild::Type::Text);
    EXPECT_EQ(children[1].y, 70);
    EXPECT_EQ(children[1].size, (ArtSize{80, 30}));

    // "60;stop=60" means 60 frames with a stop on the last. A stop equal to the frame count is
    // valid; 11 of 10 is refused below.
    EXPECT_EQ(manifest.find("DeadMC")->frameCount, 60);
    EXPECT_EQ(manifest.find("DeadMC")->stopFrame, 60);
    EXPECT_EQ(manifest.find("KaiJu")->kind, SymbolKind::Cue);
    EXPECT_EQ(manifest.find("Missing"), nullptr);
}

TEST(SymbolManifest, SkipsEachBadLineAndNamesIt) {
    struct Case {
        std::string line;
        std::string fault;
    };
    // Each line breaks one rule, so one error is expected, and the text beside it is a fragment of
    // the message, not the whole.
    const Case cases[] = {
        {"Short\tbitmap\n", "2 columns"},
        {row({"X", "sprocket", "-", "-", "-", "-", "-", "-", "-"}), "unknown kind"},
        {row({"X", "bitmap", "-", "10x10", "-", "-", "-", "-", "-"}), "declared size"},
        {row({"X", "bitmap", "10by10", "10x10", "-", "-", "-", "-", "-"}), "bad declared size"},
        {row({"X", "bitmap", "10x10", "0x10", "-", "-", "-", "-", "-"}), "bad drawn size"},
        {row({"X", "art-picture", "-", "-", "-", "panel", "-", "-", "-"}), "no drawn size"},
        {row({"X", "display", "-", "-", "-", "-", "-", "-", "-"}), "bitmap to show"},
        {row({"X", "chooser", "-", "-", "iphone4", "-", "-", "-", "-"}), "chooser variants"},
        {row({"X", "sprite", "-", "9x9", "-", "-", "-", "a:knob@1,2,3,4", "-"}), "bad children"},
        {row({"X", "clip", "-", "9x9", "-", "-", "-", "-", "-"}), "needs frames"},
        {row({"X", "clip", "-", "9x9", "-", "-", "-", "-", "10;stop=11"}), "bad frames"},
        {row({"OkPicBM", "bitmap", "1x1", "1x1", "-", "-", "-", "-", "-"}), "named twice"},
    };
    for (const auto& c : cases) {
        const auto manifest = SymbolManifest::parse(kGood + c.line);
        ASSERT_EQ(manifest.errors().size(), 1u) << c.line;
        EXPECT_NE(manifest.errors()[0].find("line 10"), std::string::npos) << manifest.errors()[0];
        EXPECT_NE(manifest.errors()[0].find(c.fault), std::string::npos) << manifest.errors()[0];
        EXPECT_EQ(manifest.entries().size(), 7u) << c.line;
        // The last case declares OkPicBM again as 1x1. The first definition has to win, so the
        // size stays 78x31.
        EXPECT_EQ(manifest.find("OkPicBM")->declared, (ArtSize{78, 31}));
    }
}

// Three ways to fail a reference: a bitmap that no line names, a chooser without a "*" variant,
// and a display whose target exists but is a button. The lines are well formed in themselves, and
// TitlePic stays because it has its fallback.
TEST(SymbolManifest, DropsSymbolsThatShowMissingBitmaps) {
    const auto manifest = SymbolManifest::parse(
        kGood + row({"Lost", "display", "-", "-", "NoSuchPicBM", "-", "-", "-", "-"}) +
        row({"NoFallback", "chooser", "-", "-", "iphone4:OkPicBM", "-", "-", "-", "-"}) +
        row({"ShowsAButton", "display", "-", "-", "OkPic", "-", "-", "-", "-"}));
    EXPECT_EQ(manifest.errors().size(), 3u);
    EXPECT_EQ(manifest.find("Lost"), nullptr);
    EXPECT_EQ(manifest.find("NoFallback"), nullptr);
    EXPECT_EQ(manifest.find("ShowsAButton"), nullptr);
    EXPECT_NE(manifest.find("TitlePic"), nullptr);
}

TEST(SymbolManifest, UnreadableFileIsAnEmptyManifestWithAnError) {
    const auto manifest = SymbolManifest::load("/nonexistent/symbols.tsv");
    EXPECT_TRUE(manifest.entries().empty());
    ASSERT_EQ(manifest.errors().size(), 1u);
}

TEST(SymbolManifest, AcceptsWindowsLineEnds) {
    // The carriage return follows the ninth cell directly. If it were kept, that cell would read
    // "-\r" and no longer count as having no value.
    const auto manifest = SymbolManifest::parse("OkPicBM\tbitmap\t78x31\t78x31\t-\t-\t-\t-\t-\r\n");
    EXPECT_TRUE(manifest.errors().empty());
    EXPECT_NE(manifest.find("OkPicBM"), nullptr);
}

}  // namespace
