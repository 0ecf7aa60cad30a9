/*
 * Lays out the shop page, fills prebuilt cells with goods and turns taps into events for a
 * controller. Each grid slot has an outfit cell and a card cell at the same spot; setWuPinList
 * takes both kinds off and puts back, for each record, the cell of its type. Tap handlers store
 * the slot in clickedIndex_ or buyIndex_ before they raise their event, so a listener can read the
 * slot and ask for the id or text behind it. The three dialogs are built once too, and showing one
 * first removes whichever is open.
 */
#include "zado/ui/shop/DaoJuShangChengPane.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shop {
namespace {

using platform::ArtLibrary;
using wardrobe::ItemScreenParts;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it.
const std::array<ItemScreenParts::CategoryArt, 7>& categoryArt() {
    using Events = ShopScreen::Events;
    static const std::array<ItemScreenParts::CategoryArt, 7> art = {{
        {ShopScreen::TUIJIAN, "TuiJianBtnPic", "TuiJianSelBtnPic", Events::kTuiJian},
        {ShopScreen::DAOJU, "DaoJuBtnPic", "DaoJuSelBtnPic", Events::kDaoJu},
        {ShopScreen::FUZHUANG, "FuZhuangBtnPic", "FuZhuangSelBtnPic", Events::kFuZhuang},
        {ShopScreen::TAOZHUANG, "TaoZhuangBtnPic", "TaoZhuangSelBtnPic", Events::kTaoZhuang},
        {ShopScreen::FAXING, "FaXingButtonPic", "FaXingSelBtnPic", Events::kFaXing},
        {ShopScreen::WUGUAN, "WuGuanBtnPic", "WuGuanSelBtnPic", Events::kWuGuan},
        {ShopScreen::SHOUSHI, "ShouShiBtnPic", "ShouShiSelBtnPic", Events::kShouShi},
    }};
    return art;
}

}  // namespace

// The dialogs' default initializers in the class read loop_, so loop_ must stay declared ahead of
// them.
DaoJuShangChengPane::DaoJuShangChengPane(std::shared_ptr<killrw::RenWuUtil> /*renWuUtil*/,
                                         platform::EventLoop& loop)
    : loop_(loop),
      gender_(ArtLibrary::create("XingBieQieHuanButtonPic")),
      pressedHighlight_(ArtLibrary::create("XingXiangItemPressedBGPic")),
      parts_(*this, "shop screen", "DaoJuShangChengBGPic") {
    setName("DaoJuShangChengPane");
    gender_->setName("XingBieQieHuanButtonPic");
    parts_.addBackground();
    parts_.addClose("DaoJuShangChengCloseBtn", Events::kClose);
    parts_.buildCategories(categoryArt(), kColumn);
    // The screen opens on TUIJIAN. The call goes straight to parts_, since no dialog can be open
    // yet for the pane's own showTypeSelBtn to close.
    parts_.showTypeSelBtn(TUIJIAN);
    parts_.addCounters();
    parts_.addArrows();
    gender_->setPosition(kGenderX, kGenderY);
    addChild(gender_);
    parts_.addPageCounter();
    parts_.addGo();
    addCells();
    pressedHighlight_->setName("XingXiangItemPressedBGPic");
    // The highlight is laid over a cell, so it must let touches through to the cell's picture and
    // buttons.
    pressedHighlight_->setMouseEnabled(false);
    centreOnBackground(*openDialog_);
    centreOnBackground(*zengSongDialog_);
    centreOnBackground(*propBuyDialog_);
    // The dialog's two events are raised again by the pane under the same names, so a controller
    // needs to listen to the pane alone. The handlers hold pointers to the static event strings,
    // which outlive them.
    for (const std::string* event :
         {&PropBuyDiaUI::Events::kConfirm, &PropBuyDiaUI::Events::kCancel}) {
        parts_.keep(propBuyDialog_->addEventListener(*event, [this, event] {
            parts_.guarded("card dialog", [this, event] { dispatchEvent(*event); });
        }));
    }
}

// Creates and wires the cells without showing them; setWuPinList adds the ones a page needs. The
// loop counter is both the grid place and the index given to the cell, and both kinds get the
// outfit cell's measures, so either fits the slot.
void DaoJuShangChengPane::addCells() {
    for (int k = 0; k < util::ZadoGameConst::ITEM_MAX_COUNT; ++k) {
        const platform::Point origin =
            ItemScreenParts::cellOrigin(k, WuPinItemUI::kWidth, WuPinItemUI::kHeight);
        auto outfit = std::make_shared<WuPinItemUI>(k, loop_);
        outfit->setPosition(origin.x, origin.y);
        listenToOutfitCell(*outfit);
        fuZhuangList_.push_back(std::move(outfit));
        auto card = std::make_shared<PropCellUI>(k, loop_);
        card->setPosition(origin.x, origin.y);
        listenToPropCell(*card);
        propUIList_.push_back(std::move(card));
    }
}

// The handlers keep raw pointers to the cell's picture and buttons, so they rely on the cell
// keeping those same objects as long as the listeners live. The index is read at the moment of the
// tap, not when the handler is installed.
void DaoJuShangChengPane::listenToOutfitCell(WuPinItemUI& cell) {
    const auto& picture = cell.getWuPinPic();
    parts_.listenTap(picture, "outfit picture", [this, picture = picture.get()] {
        raiseForCell(picture->getIndex(), Events::kWuPinPic);
    });
    parts_.listenTap(cell.getGouMaiBtn(), "outfit buy", [this, button = cell.getGouMaiBtn().get()] {
        raiseForCell(button->getIndex(), Events::kGouMai);
    });
    parts_.listenTap(cell.getZengSongBtn(), "outfit give",
                     [this, button = cell.getZengSongBtn().get()] {
                         raiseForCell(button->getIndex(), Events::kZengSong);
                     });
    // A finger held on the picture stands for the pointer over it.
    for (const auto& [type, event] : {std::pair{platform::TouchType::Over, &Events::kWuPinOver},
                                      std::pair{platform::TouchType::Out, &Events::kWuPinOut}}) {
        // The copy event = event is needed because C++17 does not let a lambda capture a
        // structured binding directly.
        parts_.keep(picture->addTouchListener(
            type, [this, picture = picture.get(), event = event](platform::TouchEvent&) {
                parts_.guarded("outfit description", [this, picture, event] {
                    raiseForCell(picture->getIndex(), *event);
                });
            }));
    }
}

// Unlike an outfit cell, a card cell raises its own events. A tap on its picture just moves the
// highlight and leaves clickedIndex_ alone. Capturing the cell by reference holds because the list
// keeps it on the heap, where growth of the vector does not move it.
void DaoJuShangChengPane::listenToPropCell(PropCellUI& cell) {
    parts_.keep(cell.addEventListener(PropCellUI::Events::kPropSImg, [this, &cell] {
        parts_.guarded("card picture",
                       [this, &cell] { showItemPressedBGPic(cell.getWuPinPic()->getIndex()); });
    }));
    parts_.keep(cell.addEventListener(PropCellUI::Events::kBuyProp, [this, &cell] {
        parts_.guarded("card buy", [this, &cell] {
            // Stored before the event, as the listener asks getBuyIndex for the slot;
            // clickedIndex_ is not touched by a card purchase.
            buyIndex_ = cell.getBuyIndex();
            dispatchEvent(Events::kBuyProp);
        });
    }));
}

// The order matters, because listeners read clickedIndex in their handler. The over and out events
// pass through here too, so holding the picture of slot 3 and then tapping buy in slot 5 leaves 5.
void DaoJuShangChengPane::raiseForCell(int index, const std::string& event) {
    clickedIndex_ = index;
    dispatchEvent(event);
}

// A background 1000 wide and a dialog 400 wide give x = 300. The sizes are those of the moment of
// the call, and the constructor is the one caller, so a later change of size does not recentre the
// dialog.
void DaoJuShangChengPane::centreOnBackground(platform::DisplayObject& dialog) const {
    const auto& background = *parts_.background();
    dialog.setPosition((background.width() - dialog.width()) / 2,
                       (background.height() - dialog.height()) / 2);
}

// Changing the category also closes an open dialog, which would otherwise still offer an item of
// the former category.
void DaoJuShangChengPane::showTypeSelBtn(std::string_view category) {
    parts_.showTypeSelBtn(category);
    removeAllDiaUI();
}

void DaoJuShangChengPane::setWuPinList(Goods goods, const std::string& cdnUrl) {
    // With room for 8 cells, 10 goods show the first 8 and 3 goods leave five slots empty; an
    // empty list just clears the page.
    const std::size_t shown =
        std::min(goods.size(), static_cast<std::size_t>(util::ZadoGameConst::ITEM_MAX_COUNT));
    // Both kinds go, whatever the new goods are, because the former page may have used the other
    // kind in the same slots.
    removeFuZhuangList();
    removePropUIList();
    for (std::size_t i = 0; i < shown; ++i) {
        // The first cell goes to child index 1 and the next to 2, above the child at index 0 and
        // beneath the controls added after it. A plain addChild would put the cells over those
        // controls.
        const std::size_t stackingPlace = i + 1;
        std::visit(
            [&](const auto* record) {
                using Record = std::remove_cv_t<std::remove_pointer_t<decltype(record)>>;
                // The type of the record picks the cell at compile time: a PropItemsEntity fills a
                // card cell, any other alternative an outfit cell. The record is read without a
                // null check, so goods must hold valid pointers during the call.
                if constexpr (std::is_same_v<Record, entity::PropItemsEntity>) {
                    const auto& cell = propUIList_[i];
                    addChildAt(cell, stackingPlace);
                    cell->setProp(cdnUrl, record->getId(), record->getPropName(),
                                  record->getPropType(), record->getJiaGe1(), record->getJiaGe2(),
                                  record->getJiaGe3(), record->getPropShuoMing());
                } else {
                    const auto& cell = fuZhuangList_[i];
                    addChildAt(cell, stackingPlace);
                    cell->setWuPin(record->getId(), record->getItemType(), record->getYuanXing(),
                                   record->getItemNumber(), record->getItemName(), cdnUrl,
                                   record->getShuoMing());
                }
            },
            goods[i]);
    }
    // The highlight marked a slot of the former page and would otherwise point at an unrelated
    // item.
    parts_.removeIfShown(*pressedHighlight_);
}

template <typename Cell>
void DaoJuShangChengPane::removeCells(const std::vector<std::shared_ptr<Cell>>& cells) {
    for (const auto& cell : cells) {
        // Called for cells that are not shown as well; the cell object and its listeners stay,
        // ready for the next page.
        cell->removeAllPic();
        parts_.removeIfShown(*cell);
    }
}

void DaoJuShangChengPane::removeFuZhuangList() {
    removeCells(fuZhuangList_);
}

void DaoJuShangChengPane::removePropUIList() {
    removeCells(propUIList_);
}

template <typename Cell>
Cell* DaoJuShangChengPane::cellAt(const std::vector<std::shared_ptr<Cell>>& cells, int index) {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    // The pointer returned below does not own the cell.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) {
        return nullptr;
    }
    return cells[static_cast<std::size_t>(index)].get();
}

// Reads the outfit cell of the slot and gives 0 for an index out of range. For a slot showing a
// card, getPropIdByIndex is the one to ask, since both kinds exist at each index.
int DaoJuShangChengPane::getBiaoId(int index) const {
    const WuPinItemUI* cell = cellAt(fuZhuangList_, index);
    return cell ? cell->getBiaoId() : 0;
}

int DaoJuShangChengPane::getPropIdByIndex(int index) const {
    const PropCellUI* cell = cellAt(propUIList_, index);
    return cell ? cell->getBiaoId() : 0;
}

std::string DaoJuShangChengPane::getShuoMing(int index) const {
    const WuPinItemUI* cell = cellAt(fuZhuangList_, index);
    return cell ? cell->getShuoMing() : std::string();
}

void DaoJuShangChengPane::showWuPinShuoMingDiaUI(int index, std::string_view shuoMing) {
    if (WuPinItemUI* cell = cellAt(fuZhuangList_, index)) {
        cell->showWuPinShuoMingDiaUI(shuoMing);
    }
}

void DaoJuShangChengPane::removeWuPinShuoMingDiaUI(int index) {
    if (WuPinItemUI* cell = cellAt(fuZhuangList_, index)) {
        cell->removeWuPinShuoMingDiaUI();
    }
}

void DaoJuShangChengPane::showItemPressedBGPic(int index) {
    if (index < 0 || index >= util::ZadoGameConst::ITEM_MAX_COUNT) {
        return;
    }
    const platform::Point origin =
        ItemScreenParts::cellOrigin(index, WuPinItemUI::kWidth, WuPinItemUI::kHeight);
    // Taken off and added again, the highlight ends up above the cells, which setWuPinList inserts
    // at low child indexes.
    parts_.removeIfShown(*pressedHighlight_);
    pressedHighlight_->setPosition(origin.x, origin.y);
    addChild(pressedHighlight_);
}

// The text goes to the prompt shared through PublicCommonUICollection, not to a field of this
// pane.
void DaoJuShangChengPane::setMessage(std::string_view text) {
    common::PublicCommonUICollection::setPrompt(text);
}

void DaoJuShangChengPane::showOpenDialog(const entity::GameItemsEntity& item,
                                         const std::string& cdnUrl) {
    // Closing all three dialogs first keeps at most one open; the dialog is then filled before it
    // is added, so it appears with the new item. The other two show methods follow the same order.
    removeAllDiaUI();
    openDialog_->showGouMaiDialog(item, cdnUrl);
    addChild(openDialog_);
}

void DaoJuShangChengPane::showZengSongDialog(const entity::GameItemsEntity& item,
                                             const std::string& cdnUrl) {
    removeAllDiaUI();
    zengSongDialog_->showZengSongDialog(item, cdnUrl);
    addChild(zengSongDialog_);
}

void DaoJuShangChengPane::showPropBuyDiaUI(const entity::PropItemsEntity& card,
                                           const std::string& cdnUrl) {
    removeAllDiaUI();
    propBuyDialog_->showPropBuyDiaUI(card, cdnUrl);
    addChild(propBuyDialog_);
}

// Callable at any time, since each of the three removals leaves a dialog that is not shown alone.
void DaoJuShangChengPane::removeAllDiaUI() {
    removeOpenDialog();
    removeZengSongDialog();
    removePropBuyDiaUI();
}

}  // namespace zado::ui::shop
