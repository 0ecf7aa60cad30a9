/*
 * Lays out the emote chooser and switches its tabs. The constructor creates all the buttons once,
 * and showUIByIndex then takes them all off and adds back those of the chosen tab, using a table
 * of ranges into the button array. A tab click goes through the same method with the grade
 * remembered from the last opening, then adds a refusal notice if that grade is too low.
 */
#include "zado/ui/tablechat/MoFaOptionUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {
namespace {

using shell::DialogParts;

constexpr double kBackgroundY = 242;
constexpr double kCloseX = 630;
constexpr double kCloseY = 268;
constexpr double kTabsX = 76;
constexpr double kTabsY = 359;
constexpr double kTabGap = 4;
constexpr double kNoticeX = 100;
constexpr double kNoticeY = 450;
constexpr double kRedBelowNotice = 28;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0101;
constexpr double kGridX = 98;
constexpr double kGridY = 622;
constexpr std::size_t kGridColumns = 4;
constexpr double kButtonGap = 18;
constexpr double kRowGap = 20;

// Per tab: where its emotes start in the button table, how many it has, its notice, and the
// highest grade that may not send them free (none for the paid tab).
struct TabTerms {
    std::size_t first;
    std::size_t count;
    std::string_view notice;
    int gradeGate;
};
constexpr int kNoGate = -1;
// The ranges must follow the order of emoteNames and cover it without gaps: 0 to 8, 9 to 13, 14 to
// 18 and 19 to 23, which makes kEmotes.
constexpr std::array<TabTerms, MoFaOptionUI::kTabs> kTerms{{
    {0, 9, "魔法表情每发送一条系统将在您的帐户中扣除2金豆！", kNoGate},
    {9, 5, "等级月亮以上可免费发送下面魔法表情。", 5},
    {14, 5, "等级太阳以上可免费发送下面魔法表情。", 10},
    {19, 5, "等级侦探以上可免费发送下面魔法表情。", 15},
}};

const std::vector<PictureTabRow::Symbols>& tabSymbols() {
    static const std::vector<PictureTabRow::Symbols> symbols{
        {"PuTongPic", "PuTongSelPic"},
        {"YueLiangPic", "YueLiangSelPic"},
        {"TaiYangPic", "TaiYangSelPic"},
        {"ZhenTanPic", "ZhenTanSelPic"},
    };
    return symbols;
}

std::shared_ptr<BiaoQingTextUI> noticeLine(uint32_t colour, double y) {
    auto line = std::make_shared<BiaoQingTextUI>(colour);
    line->setPosition(kNoticeX, y);
    return line;
}

}  // namespace

const std::array<std::string_view, MoFaOptionUI::kEmotes>& MoFaOptionUI::emoteNames() {
    // The position of a name is its identity: the getters and the tab ranges both use fixed
    // indexes, so reordering this list would hand out the wrong buttons.
    static constexpr std::array<std::string_view, kEmotes> names{
        "MoFaGanTan",       "MoFaJiuMing",      "MoFaKongHe",      "MoFaLiYou",
        "MoFaQinPei",       "MoFaQuanShuo",     "MoFaTanBai",      "MoFaTiaoJing",
        "MoFaYingXiong",    "YueLiangChangGe",  "YueLiangDanTiao", "YueLiangDaoMei",
        "YueLiangJianXiao", "YueLiangShuiJiao", "TaiYangDaKu",     "TaiYangDaXiao",
        "TaiYangDingZhu",   "TaiYangFaNu",      "TaiYangGanBei",   "ZhenTanChiFan",
        "ZhenTanChongBai",  "ZhenTanChuHan",    "ZhenTanHaiXiu",   "ZhenTanJingYa",
    };
    return names;
}

MoFaOptionUI::MoFaOptionUI()
    : tabs_(std::make_shared<PictureTabRow>(tabSymbols(), kTabGap,
                                            [this](std::size_t tab) { clickTab(tab); })),
      tabNotice_(noticeLine(kWhite, kNoticeY)),
      redNotice_(noticeLine(kRed, kNoticeY + kRedBelowNotice)),
      closeBtn_(platform::ArtLibrary::create("MsgConfirmCloseBtnPic")) {
    setName("moFaOptionUI");
    // Added first, so it lies beneath everything else in the chooser.
    addChild(std::make_shared<shell::TransparentShelterUI>());
    auto background = platform::ArtLibrary::create("BiaoQingBGPic");
    background->setName("BiaoQingBGPic");
    background->setMouseEnabled(false);
    background->setPosition((util::ZadoGameConst::SCREEN_USE_WIDTH - background->width()) / 2,
                            kBackgroundY);
    addChild(background);
    closeBtn_->setName("MsgConfirmCloseBtnPic");
    closeBtn_->setPosition(kCloseX, kCloseY);
    addChild(closeBtn_);
    tabNotice_->setName("tabNotice");
    addChild(tabNotice_);
    redNotice_->setName("redNotice");
    addChild(redNotice_);
    tabs_->setPosition(kTabsX, kTabsY);
    // The buttons are only created here; none is on the display until showUIByIndex adds its tab.
    for (std::size_t index = 0; index < kEmotes; ++index) {
        emotes_[index] = platform::ArtLibrary::create(std::string(emoteNames()[index]));
        emotes_[index]->setName(std::string(emoteNames()[index]));
    }
    closeTap_ = closeBtn_->onTap([this] {
        // Detached before the event goes out, so listeners find the chooser already off the
        // screen.
        DialogParts::detach(*this);
        dispatchEvent(kCanTouchEvent);
    });
}

void MoFaOptionUI::showUIByIndex(int tab, int grade) {
    // Kept even when the tab turns out to be invalid, since clickTab has no other source for the
    // grade.
    tempGrade_ = grade;
    // Clears any earlier refusal, so a red notice has to be set after this method, not before.
    redNotice_->setUIText("");
    DialogParts::detach(*tabs_);
    for (const View& emote : emotes_) {
        DialogParts::detach(*emote);
    }
    // The tabs and emotes are already off at this point; the white notice keeps its last text.
    if (tab < 0 || tab >= static_cast<int>(kTabs)) {
        return;
    }
    const TabTerms& terms = kTerms[static_cast<std::size_t>(tab)];
    tabs_->select(static_cast<std::size_t>(tab));
    addChild(tabs_);
    tabNotice_->setUIText(std::string(terms.notice));
    // Fills rows of four from the left. For place 6 and a button of 120 by 100, column 2 and row 1
    // give x = 98 + 138 * 2 = 374 and y = 622 + 120 = 742. The step uses each button's own size,
    // so the columns line up only if the buttons of a tab are equally large.
    for (std::size_t place = 0; place < terms.count; ++place) {
        const View& emote = emotes_[terms.first + place];
        emote->setPosition(
            kGridX + (emote->width() + kButtonGap) * static_cast<double>(place % kGridColumns),
            kGridY + (emote->height() + kRowGap) * static_cast<double>(place / kGridColumns));
        addChild(emote);
    }
}

void MoFaOptionUI::setOptMessage() {
    // Stays until the next showUIByIndex, tab clicks included.
    redNotice_->setUIText(std::string(kRateNotice));
}

void MoFaOptionUI::clickTab(std::size_t tab) {
    showUIByIndex(static_cast<int>(tab), tempGrade_);
    // The gate itself is refused: at a gate of 5, grade 5 gets the notice and grade 6 does not.
    // kNoGate needs its own test because tempGrade_ starts at the same value, -1, and would pass
    // the comparison. The emotes stay on view either way.
    if (kTerms[tab].gradeGate != kNoGate && tempGrade_ <= kTerms[tab].gradeGate) {
        redNotice_->setUIText(std::string(kGradeNotice));
    }
}

}  // namespace zado::ui::tablechat
