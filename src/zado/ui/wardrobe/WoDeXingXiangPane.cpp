#include "zado/ui/wardrobe/WoDeXingXiangPane.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/NumberText.h"

namespace zado::ui::wardrobe {
namespace {

using platform::ArtLibrary;
using util::ZadoGameConst;

constexpr uint32_t kCounterYellow = 0xFEE900;
constexpr double kCounterTextSize = 34;
constexpr double kCounterHeight = 44;
constexpr double kCloseMargin = 2;

struct CategoryArt {
    const std::string& word;
    const char* control;
    const char* selected;
    const std::string& event;
};

const std::array<CategoryArt, 6>& categoryArt() {
    using Events = WardrobeScreen::Events;
    static const std::array<CategoryArt, 6> art = {{
        {WardrobeScreen::QUANBU, "QuanBuButtonPic", "QuanBuSelBtnPic", Events::kQuanBu},
        {WardrobeScreen::FUZHUANG, "FuZhuangBtnPic", "FuZhuangSelBtnPic", Events::kFuZhuang},
        {WardrobeScreen::TAOZHUANG, "TaoZhuangBtnPic", "TaoZhuangSelBtnPic", Events::kTaoZhuang},
        {WardrobeScreen::FAXING, "FaXingButtonPic", "FaXingSelBtnPic", Events::kFaXing},
        {WardrobeScreen::WUGUAN, "WuGuanBtnPic", "WuGuanSelBtnPic", Events::kWuGuan},
        {WardrobeScreen::SHOUSHI, "ShouShiBtnPic", "ShouShiSelBtnPic", Events::kShouShi},
    }};
    return art;
}

std::shared_ptr<platform::TextField> counter(double width) {
    return shell::DialogParts::lineText(kCounterYellow, kCounterTextSize,
                                        platform::TextAlign::Center, width, kCounterHeight);
}

// On "iphone4", "iphone5" and "ipad" the pager's arrows are drawn in device pixels.
WardrobeScreen::Control pagerArrow(const char* generic, const char* devicePixels) {
    const std::string& screen = ZadoGameConst::SCREEN_TYPE;
    if (screen.empty() || screen == "iphoneX") {
        return ArtLibrary::create(generic);
    }
    auto arrow = ArtLibrary::create(devicePixels);
    arrow->setScale(ZadoGameConst::SIZE_X_IOS, ZadoGameConst::SIZE_Y_IOS);
    return arrow;
}

WardrobeScreen::Control named(WardrobeScreen::Control view, const char* name) {
    view->setName(name);
    return view;
}

}  // namespace

WoDeXingXiangPane::WoDeXingXiangPane(std::shared_ptr<killrw::RenWuUtil> /*renWuUtil*/)
    : background_(ArtLibrary::create("WoDeXingXiangBGPic")),
      save_(named(ArtLibrary::create("BaoCunXingXiangButtonPic"), "BaoCunXingXiangButtonPic")),
      money_(counter(kGoldWidth)),
      silver_(counter(kSilverWidth)),
      prev_(named(pagerArrow("LButtonPic", "LeftIosBtn"), "LButtonPic")),
      next_(named(pagerArrow("RButtonPic", "RightIosBtn"), "RButtonPic")),
      go_(named(ArtLibrary::create("GoBtn"), "GoBtn")),
      pressedFrame_(ArtLibrary::create("XingXiangItemPressedBGPic")) {
    setName("WoDeXingXiangPane");
    // The layout is in screen coordinates and the background ends where the lobby's tab bar
    // begins: a frame as large as the design screen makes the lobby, which centres its
    // overlays, put the pane at the screen's origin.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, ZadoGameConst::SCREEN_USE_WIDTH, ZadoGameConst::SCREEN_USE_HEIGHT);
    graphics().endFill();
    addChild(background_);
    auto close = shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols("PersonalReturnBtnNormalPic",
                                                                    "PersonalReturnBtnPressedPic");
    close_ = named(close, "WoDeXingXiangCloseBtn");
    close_->setPosition(background_->width() - close_->width() - kCloseMargin,
                        kCloseMargin + close_->height());
    addChild(close_);
    listenTap(close_, "close", [this] { dispatchEvent(Events::kClose); });
    save_->setPosition(kSaveX, kSaveY);
    addChild(save_);
    addCategories();
    money_->setPosition(kGoldX, kCounterY);
    addChild(money_);
    silver_->setPosition(kSilverX, kCounterY);
    addChild(silver_);
    addPager();
    addCells();
    pressedFrame_->setMouseEnabled(false);
    childMenu_->setX(kMenuX);
    for (const std::string& event : ChildMenuUI::forwardedEvents()) {
        listening_.push_back(childMenu_->addEventListener(event, [this, event] {
            guarded("sub-menu", [this, &event] { dispatchEvent(event); });
        }));
    }
}

void WoDeXingXiangPane::addCategories() {
    double y = kCategoryTop;
    for (const CategoryArt& art : categoryArt()) {
        Category& category = categories_.emplace_back(
            Category{art.word, named(ArtLibrary::create(art.control), art.control),
                     named(ArtLibrary::create(art.selected), art.selected)});
        category.control->setPosition(kCategoryX, y);
        category.selected->setPosition(kCategoryX, y);
        y += category.control->height() + kCategoryGap;
        listenTap(category.control, "category",
                  [this, &event = art.event] { dispatchEvent(event); });
    }
    showTypeSelBtn(QUANBU);
}

void WoDeXingXiangPane::addPager() {
    prev_->setPosition(kPrevX, kPagerY);
    addChild(prev_);
    next_->setPosition(kNextX, kPagerY);
    addChild(next_);
    pageCounter_->setPosition(kPrevX + prev_->width(), kPagerY + kPageCounterDrop);
    addChild(pageCounter_);
    go_->setPosition(kGoX, kPagerY + kGoDrop);
    addChild(go_);
    listenTap(go_, "go-to-page", [this] {
        removeIfShown(*goPageBox_);
        addChild(goPageBox_);
    });
    listening_.push_back(goPageBox_->addEventListener(
        shell::PostGoPageConutTextUI::kCloseEvent,
        [this] { guarded("go-to-page close", [this] { removeIfShown(*goPageBox_); }); }));
}

void WoDeXingXiangPane::addCells() {
    for (int k = 0; k < ZadoGameConst::ITEM_MAX_COUNT; ++k) {
        auto cell = std::make_shared<XingXiangItemUI>(k);
        cell->setPosition(kCellsX + (k % kCellColumns) * (XingXiangItemUI::kWidth + kCellGapX),
                          kCellsY + (k / kCellColumns) * (XingXiangItemUI::kHeight + kCellGapY));
        addChild(cell);
        listenTap(cell, "cell", [this, index = static_cast<std::size_t>(k)] { tapCell(index); });
        cells_.push_back(std::move(cell));
    }
}

void WoDeXingXiangPane::listenTap(const Control& control, const char* what,
                                  std::function<void()> body) {
    listening_.push_back(
        control->onTap([this, what, body = std::move(body)] { guarded(what, body); }));
}

void WoDeXingXiangPane::guarded(const char* what, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "wardrobe screen: " << what << " failed: " << error.what());
    }
}

void WoDeXingXiangPane::tapCell(std::size_t index) {
    const auto& cell = cells_[index];
    clickWuPinEvent_.setIndex(cell->getWuPinPic()->getIndex());
    // The controller tries the item on inside this raise; the selection follows regardless.
    guarded("item try-on", [this] { dispatchEvent(Events::kClickWuPin); });
    if (cell->getWpId() <= 0) {
        return;
    }
    for (const auto& each : cells_) {
        each->removeMiaoShuBGPic();
    }
    cell->showMiaoShu();
    pressedFrame_->setPosition(cell->x(), cell->y());
    addChild(pressedFrame_);
}

void WoDeXingXiangPane::showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) {
    if (!figure) {
        return;
    }
    figure->setPosition(kFigureX, kFigureY);
    figure->setScale(kFigureScale, kFigureScale);
    addChild(figure);
}

void WoDeXingXiangPane::showTypeSelBtn(std::string_view category) {
    removeAllTypeBtnPic();
    const bool known =
        std::any_of(categories_.begin(), categories_.end(),
                    [category](const Category& each) { return each.word == category; });
    if (!known) {
        return;
    }
    for (const Category& each : categories_) {
        addChild(each.word == category ? each.selected : each.control);
    }
}

void WoDeXingXiangPane::removeAllTypeBtnPic() {
    for (const Category& each : categories_) {
        removeIfShown(*each.control);
        removeIfShown(*each.selected);
    }
}

void WoDeXingXiangPane::showChildMenuUI(std::string_view group) {
    removeChildMenuUI();
    if (group == FUZHUANG) {
        childMenu_->setY(kMenuYFuZhuang);
    } else if (group == WUGUAN) {
        childMenu_->setY(kMenuYWuGuan);
    } else if (group == SHOUSHI) {
        childMenu_->setY(kMenuYShouShi);
    }
    childMenu_->showMenuBtn(group);
    addChildAt(childMenu_, std::min(kMenuChildIndex, numChildren()));
}

void WoDeXingXiangPane::removeChildMenuUI() {
    removeIfShown(*childMenu_);
}

void WoDeXingXiangPane::setWuPinList(std::optional<ItemPage> page, const std::string& cdnUrl) {
    if (page) {
        const std::size_t shown = std::min(page->size(), cells_.size());
        for (const auto& cell : cells_) {
            cell->removeAllPic();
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
    removeIfShown(*pressedFrame_);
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

void WoDeXingXiangPane::setMoneyText(double money) {
    money_->setText(util::NumberText::plainDecimal(money));
}

void WoDeXingXiangPane::setSilverText(double silver) {
    silver_->setText(util::NumberText::plainDecimal(silver));
}

void WoDeXingXiangPane::removeIfShown(const platform::DisplayObject& view) {
    if (view.parent() == this) {
        removeChild(&view);
    }
}

}  // namespace zado::ui::wardrobe
