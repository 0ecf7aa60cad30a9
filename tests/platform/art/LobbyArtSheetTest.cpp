// The lobby's, shell's and login's art, one reference sheet per family, every state of a
// control beside the others.
#include "ArtSheetRendering.h"
#include "platform/art/SymbolManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Family = zado::testsupport::ArtSheetFamily;

const std::filesystem::path kSource = ZADO_SOURCE_DIR;
// Each family's sheet name is joined to this folder to find its reference.
const std::filesystem::path kReferences = kSource / "tests/platform/art/reference/lobby";

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<Family>& families() {
    // Each entry holds a file name, its symbols and the layout as columns and cell size. The order
    // of the symbols decides their cells, so moving one changes the sheet. The 10 scenes in 8
    // columns need 2 rows, which makes a sheet of 1152x288 pixels.
    static const std::vector<Family> all{
        {"scenes.png",
         {"LoginInBGPic", "SelectGameTypeBGPic", "LoadBGPicBM", "OstrelLoginBGPicBM",
          "DiscoverBGPicBM", "LobbyRenWuInfoPicBM", "ShuJuTongJiBGPic", "ShowMC",
          "LoadProgressBGPicBM", "LoadProgressPicBM"},
         {8, 144}},
        {"entries.png",
         {"SelectGameNormalBtnPicBM", "SelectGamePressedBtnPicBM", "PaiHangBtnNormalPicBM",
          "PaiHangBtnPressedPicBM", "FamilyEntryNormalBtnPicBM", "FriendCenterEntryNormalBtnPicBM",
          "ShiTuXinXiEntryNormalBtnPicBM", "HunYinDianTangEntryNormalBtnPicBM",
          "HunYinDianTangEntryPressedBtnPicBM", "ShopBtnNormalPicBM", "ShopBtnPressedPicBM",
          "MyFigureBtnNormalPicBM", "MyRoomBtnNormalPicBM", "BuyVipBtnNormalPicBM",
          "BuyVipBtnDisablePicBM"},
         {10, 144}},
        {"bars.png",
         {"DiscoverBtnNormalPicBM", "DiscoverBtnPressedPicBM", "LobbyBtnNormalPicBM",
          "LobbyBtnPressedPicBM", "PersonalBtnNormalPicBM", "PersonalBtnPressedPicBM",
          "BackLoginNormal720PicBM", "BackLoginPressed720PicBM", "RoomBarPicBM", "RoomSelBarPicBM",
          "Yuyin1280PicBM", "Text1280PicBM", "Zado2VersionPicBM", "LieBiaoBGPicBM",
          "LobbyRenWuBGPicBM"},
         {10, 144}},
        {"frames.png",
         {"FindRoomBGPicBM", "ConfirmFormBGPicBM", "MsgDiaBGPic", "MessageSimBGPic",
          "FindRoomBtnNormalPicBM", "FindRoomBtnPressedPicBM", "FindRoomBtnDisablePicBM",
          "PersonalReturnBtnNormalPicBM", "PersonalReturnBtnPressedPicBM",
          "TableLeftNormalBtnPicBM", "TableLeftPressedBtnPicBM", "LightPicBM",
          "LobbyQuickEnterBtnPicBM"},
         {10, 144}},
    };
    return all;
}

TEST(LobbyArtSheetTest, EachFamilyMatchesItsReferenceSheet) {
    const auto manifest = platform::SymbolManifest::load(kSource / "assets/symbols.tsv");
    // Stops before anything is drawn, so a faulty manifest is reported by its first error and not
    // as a row of mismatched sheets.
    ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    // No picture files: the sheets show what the painters draw.
    platform::ArtPictures pictures(manifest, std::filesystem::temp_directory_path() / "no-art");
    // A missing or wrongly sized reference ends only that sheet's comparison, and the remaining
    // families are still checked. With ZADO_UPDATE_ART_REFERENCE set, all four references are
    // rewritten in one run.
    zado::testsupport::expectFamiliesMatchTheirSheets(pictures, families(), kReferences);
}

}  // namespace
