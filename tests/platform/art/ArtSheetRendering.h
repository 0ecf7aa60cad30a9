#pragma once

// Renders sheets of the art library's pictures and compares them with reference sheets that
// were looked at and kept. Set ZADO_UPDATE_ART_REFERENCE=1 to write new references.
#include "platform/art/ArtPictures.h"
#include "platform/picture/Picture.h"
// The platform tests link no test support library; the comparison is header-only.
#include "../../support/PictureComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zado::testsupport {

struct ArtSheetLayout {
    int columns = 10;
    int cell = 144;
};

// One reference sheet: the symbols of a family of art, in the order the sheet lays them out.
struct ArtSheetFamily {
    const char* sheet;
    std::vector<std::string> symbols;
    ArtSheetLayout layout;
};

inline std::shared_ptr<platform::Picture> renderArtSheet(platform::ArtPictures& pictures,
                                                         const std::vector<std::string>& names,
                                                         ArtSheetLayout layout = {}) {
    const int count = static_cast<int>(names.size());
    const int rows = (count + layout.columns - 1) / layout.columns;
    auto sheet = platform::Picture::create(layout.columns * layout.cell, rows * layout.cell);
    cairo_t* cr = cairo_create(sheet->surface());
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.22);
    cairo_paint(cr);
    const double cell = layout.cell;
    for (int i = 0; i < count; ++i) {
        const auto source = pictures.picture(names[i]);
        if (source == nullptr) {
            ADD_FAILURE() << names[i] << " has no picture";
            continue;
        }
        const auto picture = source->picture();
        const double fit =
            std::min({1.0, (cell - 8.0) / picture->width(), (cell - 8.0) / picture->height()});
        const double x = (i % layout.columns) * cell + (cell - picture->width() * fit) / 2;
        const double y = (i / layout.columns) * cell + (cell - picture->height() * fit) / 2;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, fit, fit);
        cairo_set_source_surface(cr, picture->surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet->surface());
    return sheet;
}

// Writes the fresh sheet beside the build, and compares it with the kept reference.
inline void expectSheetMatchesReference(const platform::Picture& sheet,
                                        const std::filesystem::path& reference) {
    const auto fresh =
        std::filesystem::path(ZADO_BINARY_DIR) / ("art-" + reference.filename().string());
    cairo_surface_write_to_png(sheet.surface(), fresh.c_str());
    if (std::getenv("ZADO_UPDATE_ART_REFERENCE") != nullptr) {
        std::filesystem::create_directories(reference.parent_path());
        cairo_surface_write_to_png(sheet.surface(), reference.c_str());
    }
    const auto kept = PictureComparison::readPng(reference);
    ASSERT_NE(kept, nullptr) << "no reference sheet at " << reference;
    ASSERT_EQ(kept->width(), sheet.width());
    ASSERT_EQ(kept->height(), sheet.height());
    EXPECT_LT(PictureComparison::differingShare(sheet, *kept), PictureComparison::kTolerance)
        << "fresh render in " << fresh;
}

// Each family's sheet against the reference of its name in the folder.
inline void expectFamiliesMatchTheirSheets(platform::ArtPictures& pictures,
                                           const std::vector<ArtSheetFamily>& families,
                                           const std::filesystem::path& references) {
    for (const ArtSheetFamily& family : families) {
        SCOPED_TRACE(family.sheet);
        const auto sheet = renderArtSheet(pictures, family.symbols, family.layout);
        expectSheetMatchesReference(*sheet, references / family.sheet);
    }
}

}  // namespace zado::testsupport
