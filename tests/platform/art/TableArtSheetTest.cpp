// The table screen's art, one reference sheet per family, and the day scene cut into its two
// background pictures without a seam.
#include "ArtSheetRendering.h"
#include "platform/art/ArtPainter.h"
#include "platform/art/SymbolManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Family = zado::testsupport::ArtSheetFamily;
using zado::testsupport::PictureComparison;

const std::filesystem::path kSource = ZADO_SOURCE_DIR;
// Built from kSource and so defined after it: objects at namespace scope in one source file are
// initialised in the order of their definitions.
const std::filesystem::path kReferences = kSource / "tests/platform/art/reference/table";

// Both ends are included and the numbers aren't padded: ("TimerNum", 0, 9, "PicBM") gives ten
// names, from TimerNum0PicBM to TimerNum9PicBM. If from is greater than to, the list is empty.
std::vector<std::string> numbered(const std::string& head, int from, int to,
                                  const std::string& tail) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(head + std::to_string(i) + tail);
    }
    return names;
}

// Names the symbols that go on each reference sheet. The same lists drive the placeholder test, so
// a symbol added here is checked twice: against its family's sheet, and for having a painted look
// of its own. It must also stand in the manifest, or the placeholder test stops at its name.
std::vector<Family> families() {
    auto countdown = numbered("TimerNum", 0, 9, "PicBM");
    // These three don't fit the numbered pattern, the first because it has no digit. They follow
    // the ten digits, which makes 13 symbols.
    countdown.insert(countdown.end(), {"TimerNumPicBM", "TimeBarPicBM", "TimePic"});
    auto plaques = numbered("ChairNum", 1, 16, "PicBM");
    std::vector<std::string> seats{"ChairBGPicBM",
                                   "AutoBGPicBM",
                                   "NobodyChairBGPicBM",
                                   "NobodyChairPressedBGPicBM",
                                   "AutoNightBGPicBM",
                                   "NobodyChairNightBGPicBM",
                                   "NobodyChairPressedNightBGPicBM",
                                   "XuanZeBian",
                                   "KuLouPic",
                                   "DeadAnimateMC"};
    // The sixteen plaques go behind the ten names above, which gives 26 symbols in a fixed order.
    seats.insert(seats.end(), plaques.begin(), plaques.end());
    return {
        {"backgrounds.png",
         {"DayFirstBGPicBM", "DaySecondBGPicBM", "DaySecondBGTextPicBM", "NightFirstBGPicBM",
          "NightSecondBGPicBM"},
         {5, 340}},
        {"seats.png", seats, {8, 170}},
        {"roles.png",
         {"PingMingIconPic", "ShaShouIconPic", "JingChaIconPic", "YiShengIconPic",
          "JuJiShouIconPic", "PingMingIconMC", "ShaShouIconMC", "JingChaIconMC", "YiShengIconMC",
          "JuJiShouIconMC"},
         {5, 96}},
        {"badges.png",
         {"VipIconPicBM", "FaYanZhongPicBM", "PaiMaiZhongPicBM", "FangZhuPic", "ChairPressedPicBM",
          "KongZhenPic", "TeamChatCountBGPicBM", "LaBaPic", "PkMC", "HuadongTipMC", "TeamMsgTipMC"},
         {5, 150}},
        {"controls.png",
         {"AnShaPic",
          "ZevEduPic",
          "TouPiaoPic",
          "YanRenPic",
          "ZhaZhenPic",
          "LeftBaoFeiPic",
          "ShuaXinYuYinPicBM",
          "ShuaXinYuYinOverPicBM",
          "ShuaXinYuYinDisPicBM",
          "TaskBtnNormalPicBM",
          "MagicBtnNormalPicBM",
          "TextMagicDisableBtnPicBM",
          "PangGuanZheNormalBtnTextPicBM",
          "CloseMusicBtnNormalPicBM",
          "OpenMusicBtnPressedPicBM",
          "KickPlayerPic",
          "KickPlayerUnablePicBM",
          "QieMaiBtn",
          "PaiMaiInfoBtn",
          "GongNengMenuBtn",
          "TextGongNengMenuBtn",
          "PresentBtnPic",
          "TextPresentBtn",
          "PaiMaiFaYanPic",
          "JieShuFaYanPic",
          "JieShuPaiMaiBtnPic",
          "PaiMaiFaYanBtnDisPicBM",
          "MaiXuBtnPic",
          "TuiChuGamePic",
          "StartGameBtnNormalPicBM",
          "StartGameBtnPressedPicBM",
          "StartGameBtnDisablePicBM",
          "TextFangzhuKickBtn",
          "TextFangzhuDisableBtn"},
         {8, 150}},
        {"dialogs.png",
         {"GameOverDiaBGPic", "FZKickDiaBGPic", "PangGuanZheAllBGPic", "GameBtnMenuBGPicBM",
          "GameBtnMenuBGTextPicBM", "AgreeBtnPicBM", "RefuseBtnPicBM", "DiaDFJBtnPic",
          "DiaDFJOverBtnPic", "KickShuaXinBtn", "ViewAccepterCellBGPic", "TextStartGameBGPicBM",
          "PuTongPic", "PuTongSelPic", "FriendBtnPic", "FriendSelBtnPic", "VideoBGPic"},
         {6, 180}},
        {"chat.png",
         {"ChatBGPicBM", "InputTextBtnPicBM", "InputTextBtnTextPicBM", "ChatPopBGPic1BM",
          "ChatPopBGPic3BM", "ChatPopBGPic5BM", "QuickChatBGPicBM", "QuickChatCellBtnNormalPicBM",
          "QuickChatCellBtnPressedPicBM", "QuickChatLeftNormalBtnPicBM",
          "QuickChatRightDisableBtnPicBM", "TextHistoryNormalBtnPicBM", "TextTeamPressedBtnPicBM",
          "RoomQuickChatBtnNormalPicBM", "SendChatBtnNormalIOSPicBM", "SendLabaBtnPressedIOSPicBM",
          "DalabaBtnNormalPicBM"},
         {6, 180}},
        {"emotes.png",
         {"MoFaGanTan",      "MoFaJiuMing",      "MoFaKongHe",       "MoFaLiYou",
          "MoFaQinPei",      "MoFaQuanShuo",     "MoFaTanBai",       "MoFaTiaoJing",
          "MoFaYingXiong",   "TaiYangDaKu",      "TaiYangDaXiao",    "TaiYangDingZhu",
          "TaiYangFaNu",     "TaiYangGanBei",    "YueLiangChangGe",  "YueLiangDanTiao",
          "YueLiangDaoMei",  "YueLiangJianXiao", "YueLiangShuiJiao", "ZhenTanChiFan",
          "ZhenTanChongBai", "ZhenTanChuHan",    "ZhenTanHaiXiu",    "ZhenTanJingYa"},
         {6, 128}},
        {"countdown.png", countdown, {7, 130}},
    };
}

class TableArtSheetTest : public ::testing::Test {
protected:
    // Declared before pictures, which is built from it: members are initialised in the order of
    // declaration, so swapping the two would hand over a manifest that doesn't exist yet. gtest
    // makes a new fixture object for each test, so the table is read anew and no picture carries
    // over.
    platform::SymbolManifest manifest =
        platform::SymbolManifest::load(kSource / "assets/symbols.tsv");
    // No picture files: the sheets show what the painters draw.
    platform::ArtPictures pictures{manifest, std::filesystem::temp_directory_path() / "no-art"};
};

TEST_F(TableArtSheetTest, EachFamilyMatchesItsReferenceSheet) {
    // Checked first, because a refused line in the table would otherwise show up later as a
    // missing symbol or a changed sheet, far from its cause.
    ASSERT_TRUE(manifest.errors().empty()) << manifest.errors().front();
    zado::testsupport::expectFamiliesMatchTheirSheets(pictures, families(), kReferences);
}

// Paints a bare placeholder for each symbol and compares it with the picture the symbol really
// gets. Name, label and size are the same on both sides, so what differs is the painted look, and
// the differing share must be above 0.2.
TEST_F(TableArtSheetTest, NoTableSymbolIsDrawnAsAPlaceholder) {
    for (const Family& family : families()) {
        for (const std::string& name : family.symbols) {
            // The entry is dereferenced just below, so a name the manifest lacks ends the test
            // here with that name in the message.
            const platform::SymbolEntry* entry = manifest.find(name);
            ASSERT_NE(entry, nullptr) << name;
            const auto bare = platform::ArtPainter::paint(
                {entry->name, "placeholder", entry->label, entry->drawn});
            const auto drawn = pictures.picture(name)->picture();
            EXPECT_GT(PictureComparison::differingShare(*drawn, *bare), 0.2) << name;
        }
    }
}

// The day's two pictures are the upper and lower bands of one scene: laid one under the other
// they show the whole scene, with no line where they meet.
TEST_F(TableArtSheetTest, TheDayBackgroundsMeetWithoutASeam) {
    const auto upper = pictures.picture("DayFirstBGPicBM")->picture();
    // Painted in one go at twice the height of the upper picture, as the measure for the stitched
    // one. This takes the lower picture to be as tall as the upper, which the height check after
    // the stitching confirms.
    const auto whole = platform::ArtPainter::paint(
        {"scene", "scene:day:at=0", {}, {upper->width(), 2 * upper->height()}});
    // Two different lower pictures go under the same upper one, so both have to continue its
    // scene.
    for (const char* lowerName : {"DaySecondBGPicBM", "DaySecondBGTextPicBM"}) {
        SCOPED_TRACE(lowerName);
        const auto lower = pictures.picture(lowerName)->picture();
        // The stitched picture takes its width from the upper one. A wider lower picture would be
        // cut off and a narrower one would leave bare columns, so unequal widths end the test
        // before any drawing.
        ASSERT_EQ(lower->width(), upper->width());
        auto stitched =
            platform::Picture::create(upper->width(), upper->height() + lower->height());
        // Draws straight into the stitched picture's surface. The two numbers given with a source
        // are where its top left corner lands: the upper picture at 0, 0 and the lower one
        // directly beneath it.
        cairo_t* cr = cairo_create(stitched->surface());
        cairo_set_source_surface(cr, upper->surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, lower->surface(), 0, upper->height());
        cairo_paint(cr);
        // Gives up the context alone; the surface lives on with the picture.
        cairo_destroy(cr);
        // Cairo asks for a flush before the memory of a surface is read by other means, and the
        // checks below read the pixels directly.
        cairo_surface_flush(stitched->surface());
        // Comes before the comparison, which has a meaning only for pictures of one size.
        ASSERT_EQ(stitched->height(), whole->height());
        EXPECT_EQ(PictureComparison::differingShare(*stitched, *whole), 0.0);
        // And the rows on either side of the cut differ no more than neighbouring rows do.
        int jumps = 0;
        // The first row of the lower picture; cut - 1 is the last row of the upper one. For an
        // upper height of 640 these are rows 640 and 639.
        const int cut = upper->height();
        for (int x = 0; x < stitched->width(); ++x) {
            // One channel is enough to show a step: bits 8 to 15 of the pixel, so 0xFF336699 gives
            // 0x66.
            const auto channel = [&](int y) { return (stitched->pixel(x, y) >> 8) & 0xff; };
            // Cast to int before subtracting, so that 10 - 12 gives -2 and then 2. An unsigned
            // difference would wrap round to a huge number.
            const int across =
                std::abs(static_cast<int>(channel(cut)) - static_cast<int>(channel(cut - 1)));
            jumps += across > PictureComparison::kChannelStep ? 1 : 0;
        }
        // Fewer than one column in fifty may jump, rounded down: a width of 720 gives 14, so 13
        // jumps pass and 14 fail.
        EXPECT_LT(jumps, stitched->width() / 50);
    }
}

}  // namespace
