// The game's art manifest against the catalogue of symbols that its screens create.
#include "platform/art/SymbolManifest.h"
#include "zado/res/ScreenVariantRule.h"
#include "zado/res/SymbolNames.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::ArtSize;
using platform::SymbolKind;
using platform::SymbolManifest;

// Loaded on the first call and then shared by the tests in this process, so they get it as const.
// Problems in the table are collected in errors() and checked by the first test.
const SymbolManifest& manifest() {
    static const SymbolManifest loaded =
        SymbolManifest::load(std::string(ZADO_SOURCE_DIR) + "/assets/symbols.tsv");
    return loaded;
}

// Throws on an unknown name, so the test fails with that name in its message instead of following
// a null pointer.
const platform::SymbolEntry& entry(const std::string& name) {
    const auto* found = manifest().find(name);
    if (found == nullptr) {
        throw std::runtime_error("no symbol " + name);
    }
    return *found;
}

// The bitmap a chooser shows on a screen type.
std::string chosen(const std::string& chooser, const std::string& screenType) {
    // The key is one of the three device types or "*". A row with that very key wins wherever it
    // stands in the list. The "*" row is only remembered on the way and used when the chooser has
    // no row for the device.
    const std::string key = zado::res::ScreenVariantRule::variantKey(screenType);
    std::string fallback;
    for (const auto& variant : entry(chooser).variants) {
        if (variant.key == key) {
            return variant.bitmap;
        }
        if (variant.key == "*") {
            fallback = variant.bitmap;
        }
    }
    return fallback;
}

TEST(SymbolCatalogue, ReadsWithoutErrors) {
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(manifest().errors().empty()) << manifest().errors().front();
}

TEST(SymbolCatalogue, HoldsTheCatalogueCountOfEachKind) {
    std::map<SymbolKind, int> counts;
    for (const auto& e : manifest().entries()) {
        // A kind seen for the first time starts at 0, and a kind with no entries also reads as 0
        // in the checks below.
        ++counts[e.kind];
    }
    // The catalogue's 337, the lobby list's scroll thumb, Bar2PicBM, the launcher's three
    // progress-screen pictures, and the discover screen's four community entries in their normal
    // and pressed looks; the night's chairs: empty, chosen and taken.
    EXPECT_EQ(counts[SymbolKind::Bitmap], 341 + 8 + 3);
    EXPECT_EQ(counts[SymbolKind::Display], 112 + 2);
    EXPECT_EQ(counts[SymbolKind::Button], 128 + 8 + 1);
    EXPECT_EQ(counts[SymbolKind::Chooser], 5);
    EXPECT_EQ(counts[SymbolKind::ChooserButton], 14);
    EXPECT_EQ(counts[SymbolKind::Sprite], 5);
    EXPECT_EQ(counts[SymbolKind::Clip], 2);
    // The three art kinds are checked as one sum, so an entry may change from one to another
    // without changing the 282. Cues and tracks are summed in the same way.
    EXPECT_EQ(counts[SymbolKind::ArtPicture] + counts[SymbolKind::ArtButton] +
                  counts[SymbolKind::ArtClip],
              282);
    EXPECT_EQ(counts[SymbolKind::Cue] + counts[SymbolKind::Track], 47);
}

TEST(SymbolCatalogue, DeclaredSizesOfBitmapSymbols) {
    // These are the sizes as declared, not as drawn. The 0 x 0 and 970 x 671 entries belong here
    // as they are; the next test checks what such pictures are drawn at.
    const std::pair<const char*, ArtSize> cases[] = {
        {"ConfirmFormQDBtnPicBM", {78, 31}},
        {"LoginInBGPic", {694, 557}},
        {"LoginInKillerBG576_1024PicBM", {576, 1024}},
        {"SelectGameTypeBGPic", {720, 1280}},
        {"SelectGameType960BGPicBM", {0, 0}},
        {"RadioBtnChosePicBM", {970, 671}},
        {"SavePassSelBtnPic", {130, 49}},
        {"ZhuceNvSelPic", {45, 30}},
        {"ChatPopBGPic5BM", {103, 64}},
        {"InputTextBtnTextPicBM", {720, 71}},
        {"RoomQuickChatBtn960NormalPicBM", {59, 57}},
        {"TuiChuBtnPicBM", {37, 36}},
        {"LobbyRenWuBGPicBM", {22, 41}},
        {"MyFamilyOffBtnPicBM", {143, 35}},
    };
    for (const auto& [name, size] : cases) {
        // The declared size is optional, so an entry without one fails this comparison instead of
        // being dereferenced.
        EXPECT_EQ(entry(name).declared, size) << name;
    }
}

TEST(SymbolCatalogue, PicturesThatLeaveTheSizeOpenAreDrawnAtASizeOfTheirOwn) {
    for (const auto& e : manifest().entries()) {
        // The skip must come first, because the lines below dereference the declared size without
        // asking whether there is one.
        if (e.kind != SymbolKind::Bitmap) {
            continue;
        }
        // Two declared sizes leave the real one open: 0 x 0 and 970 x 671. For these the drawn
        // size must be a positive one of the picture's own. Any other bitmap must be drawn exactly
        // as declared, so ConfirmFormQDBtnPicBM with 78 x 31 is drawn at 78 x 31.
        if (*e.declared == ArtSize{0, 0} || *e.declared == ArtSize{970, 671}) {
            EXPECT_GT(e.drawn.width, 0) << e.name;
            EXPECT_NE(e.drawn, (ArtSize{970, 671})) << e.name;
        } else {
            EXPECT_EQ(e.drawn, *e.declared) << e.name;
        }
    }
    // A radio mark drawn 30 wide puts its option text at 35.
    EXPECT_EQ(entry("RadioBtnChosePicBM").drawn.width, 30);
}

TEST(SymbolCatalogue, DisplaySymbolsShowTheirPairedBitmap) {
    // The pairing can't be worked out from the name. ConfirmFormBGPic adds "BM", MessageSimBG adds
    // "Pic", and TextInputBtnPic shows a bitmap whose name starts with InputText. The manifest
    // therefore has to state the pair.
    const std::pair<const char*, const char*> cases[] = {
        {"ConfirmFormBGPic", "ConfirmFormBGPicBM"},
        {"MessageSimBG", "MessageSimBGPic"},
        {"ZhuceNanSel", "ZhuceNanSelPic"},
        {"ChatPopBGPic3", "ChatPopBGPic3BM"},
        {"TextInputBtnPic", "InputTextBtnTextPicBM"},
        {"TuiChuBtnPic", "TuiChuBtnPicBM"},
    };
    for (const auto& [display, bitmap] : cases) {
        EXPECT_EQ(entry(display).shows, bitmap) << display;
    }
}

// A name's ending does not tell its kind: MyFamilyOnBtnPic is a display while MyFamilyOffBtnPic is
// a button, and the two chair backgrounds differ in the same way. Code that guessed the kind from
// the name would go wrong on these.
TEST(SymbolCatalogue, FormsThatBreakTheNamingHabit) {
    EXPECT_EQ(entry("LightPic").kind, SymbolKind::Display);
    EXPECT_EQ(entry("MsgConfirmCloseBtnPic").kind, SymbolKind::Display);
    EXPECT_EQ(entry("MyFamilyOnBtnPic").kind, SymbolKind::Display);
    EXPECT_EQ(entry("MyFamilyOffBtnPic").kind, SymbolKind::Button);
    EXPECT_EQ(entry("PaihangBGPic").kind, SymbolKind::Button);
    EXPECT_EQ(entry("NobodyChairBGPic").kind, SymbolKind::Button);
    EXPECT_EQ(entry("NobodyChairPressedBGPic").kind, SymbolKind::Display);
}

TEST(SymbolCatalogue, ChoosersPickByScreenType) {
    struct Case {
        const char* chooser;
        const char* iphone4;
        const char* iphone5;
        const char* ipad;
        const char* generic;
    };
    // The bitmap names follow no single pattern either. For the ipad one background uses 768_1024,
    // another 576_1024, and the title only 576, so each variant is listed in full.
    const Case cases[] = {
        {"LoginInBG", "LoginInBG640_960PicBM", "LoginInBG640_1136PicBM", "LoginInBG768_1024PicBM",
         "LoginInBGPic"},
        {"LoginInKillerBG", "LoginInKillerBG640_960PicBM", "LoginInKillerBG640_1136PicBM",
         "LoginInKillerBG576_1024PicBM", "LoginInKillerBGPic"},
        {"YuyinTitlePic", "Yuyin960PicBM", "Yuyin1136PicBM", "Yuyin576PicBM", "Yuyin1280PicBM"},
        {"BackLoginBtnPressedPic", "BackLoginPressed960PicBM", "BackLoginPressed1136PicBM",
         "BackLoginPressed1024PicBM", "BackLoginPressed720PicBM"},
        {"SendChatBtnNormalIOSPic", "SendChatBtn960NormalIOSPicBM", "SendChatBtn1136NormalIOSPicBM",
         "SendChatBtn1024NormalIOSPicBM", "SendChatBtnNormalIOSPicBM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chosen(c.chooser, "iphone4"), c.iphone4);
        EXPECT_EQ(chosen(c.chooser, "iphone5"), c.iphone5);
        EXPECT_EQ(chosen(c.chooser, "ipad"), c.ipad);
        // "Ipad" differs from the device type only in its first letter and must still get the
        // generic bitmap.
        for (const char* other : {"", "iphoneX", "Ipad"}) {
            EXPECT_EQ(chosen(c.chooser, other), c.generic) << c.chooser << " on " << other;
        }
    }
    // The generic tabs of the bottom bar measure 251, 222 and 236 across.
    EXPECT_EQ(entry(chosen("DiscoverBtnNormalPic", "")).declared->width, 251);
    // The lookup has two steps: the chooser and screen type give a bitmap name, and that bitmap's
    // own entry gives the width. An unlisted type such as iphoneX ends at the generic tab, 222
    // wide.
    EXPECT_EQ(entry(chosen("LobbyBtnNormalPic", "iphoneX")).declared->width, 222);
    EXPECT_EQ(entry(chosen("PersonalBtnNormalPic", "")).declared->width, 236);
}

TEST(SymbolCatalogue, EditorSpritesHaveTheChildrenScreensLookUp) {
    // The lists are compared whole and in order, so a missing, extra or moved child fails the
    // test, not just a renamed one.
    const std::map<std::string, std::vector<std::string>> expected{
        {"PaiHangBangBGPic",
         {"zhBang", "ssBang", "jcBang", "yxBang", "mlBang", "mqBang", "p0", "p1", "p2", "p3",
          "p4"}},
        {"PresentBGPic", {"huaFei", "mingQi", "meiLi", "jinBi"}},
        {"UserNameMaskPic", {"userNameMaskBtn"}},
        {"PangGuanZheBGPic", {"upBtn"}},
        {"TimePic", {"numText"}},
    };
    for (const auto& [sprite, names] : expected) {
        std::vector<std::string> children;
        for (const auto& child : entry(sprite).children) {
            children.push_back(child.name);
        }
        EXPECT_EQ(children, names) << sprite;
    }
}

TEST(SymbolCatalogue, ClipsHaveTheFramesTheirScreensDrive) {
    // The length is a lower bound but the stop frame is exact: the clip may grow, yet it must stay
    // long enough to reach frame 60.
    EXPECT_GE(entry("DeadAnimateMC").frameCount, 60);
    EXPECT_EQ(entry("DeadAnimateMC").stopFrame, 60);
    EXPECT_EQ(entry("LeftBaoFeiPic").stopFrame, 0);
    for (const char* clip :
         {"ShowMC", "FlashLightMC", "FlowBottleBtnMC", "LaBaPic", "PkMC", "PingMingIconMC",
          "ShaShouIconMC", "JingChaIconMC", "YiShengIconMC", "JuJiShouIconMC"}) {
        EXPECT_EQ(entry(clip).kind, SymbolKind::ArtClip) << clip;
        // With a single frame the clip would have nothing to play.
        EXPECT_GT(entry(clip).frameCount, 1) << clip;
    }
}

// Joins the naming rules to the manifest: each name is built by SymbolNames and then looked up, so
// a change on either side alone shows up here.
TEST(SymbolCatalogue, EveryNamedFamilyMemberExists) {
    // Seats count from 0 while the names count from 1, so this asks for ChairNum1Pic up to
    // ChairNum16Pic.
    for (int seat = 0; seat < 16; ++seat) {
        EXPECT_NE(manifest().find(zado::res::SymbolNames::chairNumber(seat)), nullptr) << seat;
    }
    // "-1" is the separator's code, not a number, and asks for TimerNumPic.
    for (const char* text : {"0", "5", "9", "-1"}) {
        EXPECT_NE(manifest().find(zado::res::SymbolNames::timerGlyph(text)), nullptr) << text;
    }
    // Grades share icons in bands of five, so these 35 lookups reach seven symbols.
    for (int grade = 1; grade <= 35; ++grade) {
        EXPECT_NE(manifest().find(zado::res::SymbolNames::gradeIcon(grade)), nullptr) << grade;
    }
    // Six lines go one past the last bubble on purpose: 5 and 6 both ask for ChatPopBGPic5.
    for (int lines = 1; lines <= 6; ++lines) {
        EXPECT_NE(manifest().find(zado::res::SymbolNames::chatBubble(lines)), nullptr) << lines;
    }
    // Each role card needs two symbols, a still icon and a clip.
    for (const char* card : {"0", "1", "2", "3", "4"}) {
        EXPECT_NE(manifest().find(zado::res::SymbolNames::roleIcon(card)), nullptr) << card;
        EXPECT_NE(manifest().find(zado::res::SymbolNames::roleIconClip(card)), nullptr) << card;
    }
}

TEST(SymbolCatalogue, SoundCuesOfTheAnnouncements) {
    // The numbered cues are sampled at 1 and 16, the two ends of the seat range.
    for (const char* cue : {"BeiSha1", "BeiSha16", "FaYan1", "FaYan16", "KaiJu", "TianHeiLe",
                            "XunMengChaRen", "YiYanShiJian", "JingSheng", "KaiShiTouPiao",
                            "PKSound", "ShaShouSheng", "CWPKSound", "ZiYouFaYan"}) {
        EXPECT_EQ(entry(cue).kind, SymbolKind::Cue) << cue;
    }
    // Tracks are a kind apart from cues although names of both end in "Sound": PKSound is a cue
    // and PKBGSound a track.
    for (const char* track :
         {"TianHeiBGSound", "YiYanBGSound", "TouPiaoBGSound", "PKBGSound", "ZiYouFaYanBGSound"}) {
        EXPECT_EQ(entry(track).kind, SymbolKind::Track) << track;
    }
}

}  // namespace
