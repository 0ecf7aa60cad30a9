// Renders a sheet of the art library's pictures and compares it with the reference sheet that
// was looked at and kept. Set ZADO_UPDATE_ART_REFERENCE=1 to write a new reference.
#include "platform/art/ArtPictures.h"
#include "platform/art/SymbolManifest.h"
#include "platform/picture/Picture.h"
// The platform tests link no test support library; the comparison is header-only.
#include "../../support/PictureComparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

const std::filesystem::path kSource = ZADO_SOURCE_DIR;
const std::filesystem::path kReference = kSource / "tests/platform/art/reference/sheet.png";

const std::vector<std::string> kSheet = {
    "LoginInBGPic",
    "SelectGameTypeBGPic",
    "NightFirstBGPicBM",
    "DayFirstBGPicBM",
    "ConfirmFormBGPicBM",
    "MsgDiaBGPic",
    "Yuyin1280PicBM",
    "Text1280PicBM",
    "ConfirmFormQDBtnPicBM",
    "ConfirmFormQDOverBtnPicBM",
    "FindRoomBtnDisablePicBM",
    "LoginBtn",
    "DiscoverBtnNormalPicBM",
    "DiscoverBtnPressedPicBM",
    "StartGameBtnNormalPicBM",
    "OstrelZhuceNanSelBtnPicBM",
    "MyFamilyOnBtnPicBM",
    "MyFamilyOffBtnPicBM",
    "PuTongSelPic",
    "TextHistoryNormalBtnPicBM",
    "SavePassBtnPic",
    "SavePassSelBtnPic",
    "ChoseBoxSelectBtnPicBM",
    "RadioBtnChosePicBM",
    "RadioBtnNoChosePicBM",
    "TableLeftNormalBtnPicBM",
    "QuickChatRightDisableBtnPicBM",
    "MsgConfirmCloseBtnPicBM",
    "StarPic",
    "MoonPic",
    "SunPic",
    "SupSunPic",
    "TaiJiPic",
    "ZuanShiPic",
    "HuangGuanPic",
    "TableGradeMinPicBM",
    "PingMingIconPic",
    "ShaShouIconPic",
    "JingChaIconPic",
    "YiShengIconPic",
    "JuJiShouIconPic",
    "ShaShouIconMC",
    "TimerNum0PicBM",
    "TimerNum7PicBM",
    "TimerNumPicBM",
    "ChairNum1PicBM",
    "ChairNum16PicBM",
    "Num1PicBM",
    "Num2PicBM",
    "Num3PicBM",
    "NobodyChairBGPicBM",
    "NobodyChairPressedBGPicBM",
    "AutoBGPicBM",
    "ChatPopBGPic3BM",
    "TimeBarPicBM",
    "MoFaGanTan",
    "TouPiaoPic",
    "KuLouPic",
    "HunLiDianTangXinPic",
    "FaYanZhongPicBM",
    "RoomBarPicBM",
    "RoomSelBarPicBM",
    "DeadAnimateMC",
    "LeftBaoFeiPic",
    "ShowMC",
    "Head0RW0",
    "UpBody1RW0",
    "LaBaPic",
    "RoomLstTitleAscPic",
    "VideoBarPic",
};

constexpr int kColumns = 10;
constexpr int kCell = 144;

std::shared_ptr<platform::Picture> renderSheet(platform::ArtPictures& pictures) {
    const int rows = static_cast<int>((kSheet.size() + kColumns - 1) / kColumns);
    auto sheet = platform::Picture::create(kColumns * kCell, rows * kCell);
    cairo_t* cr = cairo_create(sheet->surface());
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.22);
    cairo_paint(cr);
    for (std::size_t i = 0; i < kSheet.size(); ++i) {
        const auto source = pictures.picture(kSheet[i]);
        if (source == nullptr) {
            continue;
        }
        const auto picture = source->picture();
        const double fit =
            std::min({1.0, (kCell - 8.0) / picture->width(), (kCell - 8.0) / picture->height()});
        const double x =
            static_cast<double>(i % kColumns) * kCell + (kCell - picture->width() * fit) / 2;
        const double y =
            static_cast<double>(i / kColumns) * kCell + (kCell - picture->height() * fit) / 2;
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

TEST(ArtSheet, FreshRenderMatchesTheReferenceSheet) {
    const auto manifest = platform::SymbolManifest::load(kSource / "assets/symbols.tsv");
    ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    // No picture files: the sheet shows what the painters draw.
    platform::ArtPictures pictures(manifest, std::filesystem::temp_directory_path() / "no-art");
    const auto sheet = renderSheet(pictures);
    const auto fresh = std::filesystem::path(ZADO_BINARY_DIR) / "art-sheet.png";
    cairo_surface_write_to_png(sheet->surface(), fresh.c_str());
    if (std::getenv("ZADO_UPDATE_ART_REFERENCE") != nullptr) {
        std::filesystem::create_directories(kReference.parent_path());
        cairo_surface_write_to_png(sheet->surface(), kReference.c_str());
    }
    const auto reference = zado::testsupport::PictureComparison::readPng(kReference);
    ASSERT_NE(reference, nullptr) << "no reference sheet at " << kReference;
    ASSERT_EQ(reference->width(), sheet->width());
    ASSERT_EQ(reference->height(), sheet->height());
    EXPECT_LT(zado::testsupport::PictureComparison::differingShare(*sheet, *reference),
              zado::testsupport::PictureComparison::kTolerance)
        << "fresh render in " << fresh;
}

}  // namespace
