/*
 * Builds the wardrobe screen once, in the constructor, and then refills the same cells for each
 * page of items. A tap on a cell records its index, raises the event for the controller and
 * afterwards moves the selection to that cell if it holds an item. setWuPinList writes the item
 * ids that tapCell and getWpId read later, 0 marking an empty cell. The category column, sub-menu,
 * pager and counters are handled by parts_.
 */
#include "zado/ui/wardrobe/WoDeXingXiangPane.h"

#include <algorithm>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/common/PublicCommonUICollection.h"

namespace zado::ui::wardrobe {
namespace {

using platform::ArtLibrary;
using util::ZadoGameConst;

const std::array<ItemScreenParts::CategoryArt, 6>& categoryArt() {
    using Events = WardrobeScreen::Events;
    static const std::array<ItemScreenParts::CategoryArt, 6> art = {{
        {WardrobeScreen::QUANBU, "QuanBuButtonPic", "QuanBuSelBtnPic", Events::kQuanBu},
        {WardrobeScreen::FUZHUANG, "FuZhuangBtnPic", "FuZhuangSelBtnPic", Events::kFuZhuang},
        {WardrobeScreen::TAOZHUANG, "TaoZhuangBtnPic", "TaoZhuangSelBtnPic", Events::kTaoZhuang},
        {WardrobeScreen::FAXING, "FaXingButtonPic", "FaXingSelBtnPic", Events::kFaXing},
        {WardrobeScreen::WUGUAN, "WuGuanBtnPic", "WuGuanSelBtnPic", Events::kWuGuan},
        {WardrobeScreen::SHOUSHI, "ShouShiBtnPic", "ShouShiSelBtnPic", Events::kShouShi},
    }};
    return art;
}

}  // namespace

WoDeXingXiangPane::WoDeXingXiangPane(std::shared_ptr<killrw::RenWuUtil> /*renWuUtil*/,
                                     platform::EventLoop& loop)
    : loop_(loop),
      save_(ArtLibrary::create("BaoCunXingXiangButtonPic")),
      pressedFrame_(ArtLibrary::create("XingXiangItemPressedBGPic")),
      parts_(*this, "wardrobe screen", "WoDeXingXiangBGPic") {
    setName("WoDeXingXiangPane");
    save_->setName("BaoCunXingXiangButtonPic");
    parts_.addBackground();
    parts_.addClose("WoDeXingXiangCloseBtn", Events::kClose);
    save_->setPosition(kSaveX, kSaveY);
    addChild(save_);
    parts_.buildCategories(categoryArt(), kColumn);
    parts_.showTypeSelBtn(QUANBU);
    parts_.addCounters();
    parts_.addArrows();
    parts_.addPageCounter();
    parts_.addGo();
    addCells();
    // The frame is laid over the selected cell, so it must let taps through; otherwise it would
    // catch the taps meant for that cell.
    pressedFrame_->setMouseEnabled(false);
}

void WoDeXingXiangPane::addCells() {
    for (int k = 0; k < ZadoGameConst::ITEM_MAX_COUNT; ++k) {
        auto cell = std::make_shared<XingXiangItemUI>(k, loop_);
        const platform::Point origin =
            ItemScreenParts::cellOrigin(k, XingXiangItemUI::kWidth, XingXiangItemUI::kHeight);
        cell->setPosition(origin.x, origin.y);
        addChild(cell);
        parts_.listenTap(cell, "cell",
                         [this, index = static_cast<std::size_t>(k)] { tapCell(index); });
        // Moved only here, because the calls above still need the pointer. The cell's place in
        // cells_ equals k, the index that its tap handler captured.
        cells_.push_back(std::move(cell));
    }
}

void WoDeXingXiangPane::tapCell(std::size_t index) {
    const auto& cell = cells_[index];
    // Set before the raise, since listeners read the index through clickWuPinEvent().
    clickWuPinEvent_.setIndex(cell->getWuPinPic()->getIndex());
    // The controller tries the item on inside this raise; the selection follows regardless.
    parts_.guarded("item try-on", [this] { dispatchEvent(Events::kClickWuPin); });
    // The id is read after the raise, so it is the current one even if a listener has refilled the
    // cells. Tapping an empty cell leaves the selection alone: with ids 7 and 0 in cells 0 and 1,
    // a tap on 0 and then on 1 keeps the frame on 0.
    if (cell->getWpId() <= 0) {
        return;
    }
    // Closes the description of whichever cell was selected before, so that only the tapped one is
    // open.
    for (const auto& each : cells_) {
        each->removeMiaoShuBGPic();
    }
    cell->showMiaoShu();
    pressedFrame_->setPosition(cell->x(), cell->y());
    addChild(pressedFrame_);
}

void WoDeXingXiangPane::showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) {
    parts_.showPlayerInfo(figure);
}

void WoDeXingXiangPane::showChildMenuUI(std::string_view group) {
    parts_.showChildMenu(group, kMenuPlace);
}

void WoDeXingXiangPane::setWuPinList(std::optional<ItemPage> page, const std::string& cdnUrl) {
    if (page) {
        // Records beyond the last cell are ignored. A page of three fills cells 0 to 2 and leaves
        // the others empty.
        const std::size_t shown = std::min(page->size(), cells_.size());
        for (const auto& cell : cells_) {
            cell->removeAllPic();
            // Without this, a cell past the end of a short page would still report the previous
            // page's item to getWpId and tapCell.
            cell->setWpId(0);
        }
        for (std::size_t i = 0; i < shown; ++i) {
            const entity::GeRenXingXiangEntity& record = *(*page)[i];
            cells_[i]->setItem(
                {record.getId(), record.getItemType(), record.getYuanXing(), record.getItemNumber(),
                 record.getItemName(), record.getItemDetail(), record.getItemDate()},
                cdnUrl);
        }
    }
    parts_.removeIfShown(*pressedFrame_);
}

int WoDeXingXiangPane::getWpId(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) {
        return 0;
    }
    return cells_[static_cast<std::size_t>(index)]->getWpId();
}

void WoDeXingXiangPane::setMessage(std::string_view text) {
    common::PublicCommonUICollection::setPrompt(text);
}

}  // namespace zado::ui::wardrobe
