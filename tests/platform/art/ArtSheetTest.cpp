// The sheet of the art library's pictures of every family, against the kept reference.
#include "ArtSheetRendering.h"
#include "platform/art/SymbolManifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The build supplies the source folder, so the paths do not depend on the working directory. It
// must stay above kReference, which is initialised from it in order of declaration.
const std::filesystem::path kSource = ZADO_SOURCE_DIR;
const std::filesystem::path kReference = kSource / "tests/platform/art/reference/sheet.png";

// The order decides each symbol's cell: index 12 lands in row 1, column 2 of a sheet ten cells
// wide. The 70 names fill seven rows exactly, so one more adds a row and fails the height check
// until the reference is rewritten.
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

TEST(ArtSheet, FreshRenderMatchesTheReferenceSheet) {
    const auto manifest = platform::SymbolManifest::load(kSource / "assets/symbols.tsv");
    // The message is evaluated only on failure, so front() is never called on an empty list.
    ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    // No picture files: the sheet shows what the painters draw.
    platform::ArtPictures pictures(manifest, std::filesystem::temp_directory_path() / "no-art");
    // A name without a picture fails the test but only leaves its cell bare, so the rest of the
    // sheet is still drawn and compared.
    const auto sheet = zado::testsupport::renderArtSheet(pictures, kSheet);
    zado::testsupport::expectSheetMatchesReference(*sheet, kReference);
}

}  // namespace
