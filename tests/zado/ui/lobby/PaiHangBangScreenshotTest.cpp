// Draws the leaderboard as the player sees it and keeps the picture under the build folder
// (set ZADO_SHOT_DIR to keep it elsewhere) for a person to look at. The check is that each of
// the first four rows shows its texts in the colour of its place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "platform/render/Renderer.h"
#include "support/FakeShell.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/PaiHangBangUI.h"
#include "zado/ui/lobby/PaimingListCellUI.h"
#include "zado/ui/lobby/PaimingListUI.h"
#include "zado/web/WebRequestPoster.h"

using zado::ui::lobby::PaiHangBangPane;
using zado::ui::lobby::PaiHangBangUI;
using zado::ui::lobby::PaimingListCellUI;
using zado::ui::lobby::PaimingListUI;

namespace {

// The size of the rendered frame and the width that pixelsOf scans must agree, so both use these
// constants.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// Pixels of exactly the row's colour that its texts must draw at the least.
constexpr int kMinimumTextPixels = 40;

// The folder is created with its missing parents on the way, and an existing one is no error, so
// the caller can write into it at once.
std::filesystem::path shotFolder() {
    const char* chosen = std::getenv("ZADO_SHOT_DIR");
    std::filesystem::path folder = chosen != nullptr
                                       ? std::filesystem::path(chosen)
                                       : std::filesystem::path(ZADO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

class PaiHangBangScreenshotTest : public ShellFixture {
protected:
    // Counts exact matches after masking off the top byte, so blended pixels at the edges of
    // letters are left out. The bottom line is excluded, which keeps neighbouring rows from
    // sharing pixels. Nothing clamps the range, so callers must stay inside the frame, and render
    // must have run before.
    int pixelsOf(uint32_t rgb, double top, double bottom) const {
        int count = 0;
        const platform::Picture& frame = renderer.frame();
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
            for (int x = 0; x < kWidth; ++x) {
                count += (frame.pixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
            }
        }
        return count;
    }

    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster{http};
    zado::testsupport::FakeShell shell;
    // Bound to the fixture's stage, which exists by then because base classes are constructed
    // first.
    platform::Renderer renderer{stage, kWidth, kHeight};
};

TEST_F(PaiHangBangScreenshotTest, TheFirstRowsShowTheirPlacesColours) {
    auto me = std::make_shared<zado::entity::UserEntity>();
    me->setUrl("http://service");
    me->setUsername("夜行者");
    auto board = std::make_shared<PaiHangBangUI>(poster, shell, nullptr, loop);
    stage.addChild(board);
    board->initPaiHangBang(me);
    // Answers the request that initPaiHangBang has just sent, so it cannot come earlier. The first
    // two rows tie at 110 (130 - 20 and 120 - 10), yet they must show different colours: the place
    // in the list counts, not the rank.
    http.respond(0,
                 "<root>"
                 "<row><userName>月光</userName><win>130</win><lose>20</lose></row>"
                 "<row><userName>Alice</userName><win>120</win><lose>10</lose></row>"
                 "<row><userName>侦探甲</userName><win>90</win><lose>15</lose></row>"
                 "<row><userName>夜行者</userName><win>70</win><lose>12</lose></row>"
                 "<row><userName>bob</userName><win>40</win><lose>9</lose></row>"
                 "<row><userName>平民乙</userName><win>20</win><lose>8</lose></row>"
                 "</root>");
    // Highlights the fifth row, which lies below the four that are measured, so the highlight is
    // in the picture without touching the counts.
    board->pane().rowList().clickPaimingListCellUI(4);
    renderer.render();
    const std::filesystem::path path = shotFolder() / "PaiHangBangPane.png";
    ASSERT_TRUE(renderer.writePng(path.string())) << path;

    const std::vector<uint32_t> colours{
        PaimingListCellUI::kMedalColors[0], PaimingListCellUI::kMedalColors[1],
        PaimingListCellUI::kMedalColors[2], PaimingListCellUI::kPlainColor};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Row i starts i spacings below kScrollY, so the third starts two spacings down. This
        // holds while the list has not been scrolled.
        const double top = PaiHangBangPane::kScrollY + PaimingListUI::kRowSpacing * i;
        EXPECT_GE(pixelsOf(colours[i], top, top + PaimingListUI::kRowSpacing), kMinimumTextPixels)
            << "row " << i << " in " << path;
    }
}

}  // namespace
