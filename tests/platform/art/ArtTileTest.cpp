// Backgrounds that screens repeat side by side and one above another: laid edge to edge, the
// seam between two copies must be no harder than any step inside one copy.
#include "platform/art/ArtLibrary.h"
#include "platform/picture/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace platform;

// The largest change of any channel between two pixels.
int step(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                             static_cast<int>((b >> shift) & 0xff)));
    }
    return largest;
}

// The hardest step between neighbouring columns (across: false gives rows) inside the picture,
// and across the seam from its last column to its first.
struct Steps {
    int inside = 0;
    int seam = 0;
};
Steps stepsOf(const Picture& tile, bool columns) {
    const int along = columns ? tile.width() : tile.height();
    const int across = columns ? tile.height() : tile.width();
    const auto at = [&](int i, int j) { return columns ? tile.pixel(i, j) : tile.pixel(j, i); };
    Steps steps;
    for (int j = 0; j < across; ++j) {
        for (int i = 0; i + 1 < along; ++i) {
            steps.inside = std::max(steps.inside, step(at(i, j), at(i + 1, j)));
        }
        steps.seam = std::max(steps.seam, step(at(along - 1, j), at(0, j)));
    }
    return steps;
}

TEST(ArtTileTest, RepeatedBackgroundsTileWithoutASeam) {
    ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    for (const char* name : {"LieBiaoBGPicBM", "LobbyRenWuBGPicBM"}) {
        SCOPED_TRACE(name);
        const auto tile = ArtLibrary::picture(name);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->width(), 22) << "its declared size";
        EXPECT_EQ(tile->height(), 41);
        // A pixel let through would show the screen beneath as a grid of lines.
        for (int y = 0; y < tile->height(); ++y) {
            for (int x = 0; x < tile->width(); ++x) {
                ASSERT_EQ(tile->pixel(x, y) >> 24, 0xffu) << x << "," << y;
            }
        }
        for (const bool columns : {true, false}) {
            const Steps steps = stepsOf(*tile, columns);
            EXPECT_LE(steps.seam, steps.inside) << (columns ? "side by side" : "one above another");
        }
    }
    ArtLibrary::reset();
}

}  // namespace
