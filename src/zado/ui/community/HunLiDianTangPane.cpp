/*
 * Builds the wedding hall screen once: two tabs, a grid of couple cells two across, a pager and
 * the dialog for sending blessings. Tab, pager and close taps go out as events on the root, while
 * a tap in a cell is handled here: openDialog notes the couple and shows the dialog, and
 * confirmDialog stores the typed count and raises the event. initHunLiDianTangPane clears the
 * choice, the cells and the dialog, after which setHunLiDianTangInfoCellInfo fills in rows.
 */
#include "zado/ui/community/HunLiDianTangPane.h"

#include "zado/ui/community/CommunityFrame.h"
#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/HunLiDianTangText.h"

namespace zado::ui::community {
namespace {

constexpr double kTabY = 8;
constexpr double kTabWidth = 80;
constexpr double kTabHeight = 29;
constexpr double kZhuFuTabX = 16;
constexpr double kShiJianTabX = kZhuFuTabX + kTabWidth + 8;
constexpr double kCloseSize = 28;
constexpr double kGridX = 12;
constexpr double kGridY = 42;
constexpr double kColumnStep = HunLiDianTangInfoCellUI::kWidth + 8;
constexpr double kRowStep = HunLiDianTangInfoCellUI::kHeight + 4;
constexpr double kPagerY = 286;
constexpr double kArrowSize = 26;

}  // namespace

HunLiDianTangPane::HunLiDianTangPane(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                                     platform::EventLoop& loop)
    : pageCount_(std::make_shared<ForumTextUI>(HunLiDianTangText::kPageCount)),
      message_(std::make_shared<shell::MessageSimUI>(loop)) {
    root_->setName("hunLiDianTangUI");
    CommunityFrame::fit(*root_);
    FamilyArt::backing(*root_, 0, 0, FamilyArt::kDesignWidth, FamilyArt::kDesignHeight);
    FamilyArt::place(*root_, "HunYinDianTangBGPic", 0, 0, FamilyArt::kDesignWidth,
                     FamilyArt::kDesignHeight);
    zhuFu_ = FamilyArt::button(
        *root_, "HunLiDianTangZhuFuPHBtn", kZhuFuTabX, kTabY, [this] { raise(Events::kZhuFuPH); },
        listening_.emplace_back(), kTabWidth, kTabHeight);
    zhuFuSel_ = FamilyArt::place(*root_, "HunLiDianTangZhuFuPHSelBtn", kZhuFuTabX, kTabY, kTabWidth,
                                 kTabHeight);
    shiJian_ = FamilyArt::button(
        *root_, "HunLiDianTangShiJianPHBtn", kShiJianTabX, kTabY,
        [this] { raise(Events::kShiJianPH); }, listening_.emplace_back(), kTabWidth, kTabHeight);
    shiJianSel_ = FamilyArt::place(*root_, "HunLiDianTangShiJianPHSelBtn", kShiJianTabX, kTabY,
                                   kTabWidth, kTabHeight);
    // The tabs show from the first entry on.
    for (const View* look : {&zhuFu_, &zhuFuSel_, &shiJian_, &shiJianSel_}) {
        // Building put both looks of each tab on the root at the same place, one over the other;
        // they stay off until a look is chosen.
        FamilyArt::takeOff(**look);
    }
    FamilyArt::button(
        *root_, "GuanBiBtn", FamilyArt::kDesignWidth - kCloseSize - 4, 4,
        [this] { raise(Events::kClose); }, listening_.emplace_back(), kCloseSize, kCloseSize);
    for (std::size_t index = 0; index < kCells; ++index) {
        auto cell = std::make_shared<HunLiDianTangInfoCellUI>(renWuUtil, loop);
        // Cells fill row by row: index 3 is column 1 of row 1, at x 12 + 232 = 244 and y 42 + 122
        // = 164.
        cell->setPosition(kGridX + static_cast<double>(index % 2) * kColumnStep,
                          kGridY + static_cast<double>(index / 2) * kRowStep);
        root_->addChild(cell);
        // The callback holds a bare pointer, valid as long as cells_ owns the cell. It is taken
        // here, before the move below empties the local shared pointer.
        listening_.push_back(cell->addEventListener(
            Events::kSendZF, [this, cell = cell.get()] { openDialog(*cell); }));
        cells_.push_back(std::move(cell));
    }
    const double pageTextX = (FamilyArt::kDesignWidth - HunLiDianTangText::kPageCount.width) / 2;
    FamilyArt::button(
        *root_, "HunYinDianTangLeftBtn", pageTextX - kArrowSize - 4, kPagerY,
        [this] { raise(Events::kLeft); }, listening_.emplace_back(), kArrowSize, kArrowSize);
    root_->addChild(pageCount_)->setPosition(pageTextX, kPagerY + 4);
    pageCount_->setValue(kStartPageText);
    FamilyArt::button(
        *root_, "HunYinDianTangRightBtn", pageTextX + HunLiDianTangText::kPageCount.width + 4,
        kPagerY, [this] { raise(Events::kRight); }, listening_.emplace_back(), kArrowSize,
        kArrowSize);
    dialog_->setPosition(
        (FamilyArt::kDesignWidth - HunYinDianTangSendZhuFuConfirmUI::kWidth) / 2,
        (FamilyArt::kDesignHeight - HunYinDianTangSendZhuFuConfirmUI::kHeight) / 2);
    listening_.push_back(
        dialog_->addEventListener(Events::kSendZhuFuQueDing, [this] { confirmDialog(); }));
    CommunityFrame::spanDesignScreen(*message_);
    listening_.push_back(message_->addEventListener(
        shell::MessageSimUI::kAddEvent, [this] { FamilyArt::putOnTop(*root_, message_); }));
}

void HunLiDianTangPane::close() {
    FamilyArt::takeOff(*root_);
}

void HunLiDianTangPane::initHunLiDianTangPane() {
    // The noted couple and the count are reset together, so a later read does not find the choice
    // of an earlier visit.
    selId_ = HunLiDianTangInfoCellUI::kNoCouple;
    sendZhuFuCount_ = "0";
    FamilyArt::takeOff(*dialog_);
    dialog_->initHunYinDianTangSendZhuFuConfirmUI();
    showHunLiDianTangZhuFuPHSelBtn();
    showHunLiDianTangShiJianPHBtn();
    for (const auto& cell : cells_) {
        cell->init();
    }
    pageCount_->setValue(kStartPageText);
    message_->close();
}

void HunLiDianTangPane::setHunLiDianTangInfoCellInfo(const std::string& cdnUrl, const Rows& rows) {
    // The loop runs over the cells and not the rows: a short list clears the cells left over, and
    // rows past kCells are ignored.
    for (std::size_t index = 0; index < kCells; ++index) {
        if (index < rows.size()) {
            cells_[index]->setCellInfo(cdnUrl, rows[index]);
        } else {
            cells_[index]->init();
        }
    }
}

void HunLiDianTangPane::updateQingLvZhuFuById(const std::string& qlid,
                                              const std::string& wishcount) {
    for (const auto& cell : cells_) {
        // Empty cells hold kNoCouple as their id, so without the first test a qlid of -1 would
        // match one of them. An id that no cell shows changes nothing.
        if (cell->getId() != HunLiDianTangInfoCellUI::kNoCouple && cell->getId() == qlid) {
            cell->showZhufuCountText(wishcount);
            return;
        }
    }
}

void HunLiDianTangPane::showTab(const View& selected, const View& plain, const View& shown) {
    // Both looks come off before one is added, so the result does not depend on which was shown
    // before.
    FamilyArt::takeOff(*selected);
    FamilyArt::takeOff(*plain);
    root_->addChild(shown);
}

void HunLiDianTangPane::openDialog(const HunLiDianTangInfoCellUI& cell) {
    // Noted at opening, as the dialog's confirm event brings no couple with it.
    selId_ = cell.getId();
    dialog_->initHunYinDianTangSendZhuFuConfirmUI();
    dialog_->setQingLvUserName(cell.getWomenUserNameTextUI(), cell.getManUserNameTextUI());
    FamilyArt::putOnTop(*root_, dialog_);
}

void HunLiDianTangPane::confirmDialog() {
    const std::string typed = dialog_->getZhuFuShuText();
    // Without a typed count no event goes out and sendZhuFuCount_ keeps its value.
    if (typed.empty()) {
        return;
    }
    // Stored before the event is raised, so a listener reading the count during the event finds
    // the new one.
    sendZhuFuCount_ = typed;
    raise(Events::kSendZhuFuQueDing);
}

}  // namespace zado::ui::community
