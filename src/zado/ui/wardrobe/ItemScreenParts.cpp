/*
 * Builds the shared views of an item screen up front and hands them to the host when its add and
 * show methods are called. Taps and sub-menu events run through guarded and come out as events of
 * the host, except that the go control and the box's close event open and close the go-to-page box
 * here. The close control and the pager take their places from the sizes of views already built.
 * Category looks must be built before showTypeSelBtn can show one, because it looks the word up
 * among them.
 */
#include "zado/ui/wardrobe/ItemScreenParts.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/util/NumberText.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::wardrobe {
namespace {

using platform::ArtLibrary;
using util::ZadoGameConst;

constexpr uint32_t kCounterYellow = 0xFEE900;
constexpr double kCounterTextSize = 34;
constexpr double kCounterHeight = 44;
constexpr double kCloseMargin = 2;

std::shared_ptr<platform::TextField> counter(double width) {
    return shell::DialogParts::lineText(kCounterYellow, kCounterTextSize,
                                        platform::TextAlign::Center, width, kCounterHeight);
}

// Hands the same view back, so that a control can be created and named inside an initializer.
ItemScreenParts::Control named(ItemScreenParts::Control view, const char* name) {
    view->setName(name);
    return view;
}

// On "iphone4", "iphone5" and "ipad" the pager's arrows are drawn in device pixels.
ItemScreenParts::Control pagerArrow(const char* generic, const char* devicePixels) {
    // An empty screen type takes the generic art, just as "iphoneX" does; any other word takes the
    // scaled art.
    const std::string& screen = ZadoGameConst::SCREEN_TYPE;
    if (screen.empty() || screen == "iphoneX") {
        return named(ArtLibrary::create(generic), generic);
    }
    // The name stays the generic one, so the arrow is called the same whichever art is drawn.
    auto arrow = named(ArtLibrary::create(devicePixels), generic);
    arrow->setScale(ZadoGameConst::SIZE_X_IOS, ZadoGameConst::SIZE_Y_IOS);
    return arrow;
}

}  // namespace

ItemScreenParts::ItemScreenParts(platform::Sprite& host, const char* logName,
                                 const char* backgroundSymbol)
    : host_(host),
      logName_(logName),
      background_(ArtLibrary::create(backgroundSymbol)),
      money_(counter(kGoldWidth)),
      silver_(counter(kSilverWidth)),
      prev_(pagerArrow("LButtonPic", "LeftIosBtn")),
      next_(pagerArrow("RButtonPic", "RightIosBtn")),
      go_(named(ArtLibrary::create("GoBtn"), "GoBtn")) {
    childMenu_->setX(kMenuX);
    for (const std::string& event : ChildMenuUI::forwardedEvents()) {
        // The handler keeps its own copy of the event, because the list being looped over is a
        // temporary that is gone once the loop ends.
        listening_.push_back(childMenu_->addEventListener(event, [this, event] {
            guarded("sub-menu", [this, &event] { host_.dispatchEvent(event); });
        }));
    }
    listening_.push_back(goPageBox_->addEventListener(
        shell::PostGoPageConutTextUI::kCloseEvent,
        [this] { guarded("go-to-page close", [this] { removeIfShown(*goPageBox_); }); }));
}

// Slots fill row by row. For index 5 and cells of 154 by 204, column 1 and row 1 give x = 22 + 170
// = 192 and y = 668 + 212 = 880.
platform::Point ItemScreenParts::cellOrigin(int index, double cellWidth, double cellHeight) {
    return {kCellsX + (index % kCellColumns) * (cellWidth + kCellGapX),
            kCellsY + (index / kCellColumns) * (cellHeight + kCellGapY)};
}

void ItemScreenParts::addBackground() {
    // The layout is in screen coordinates and the background ends where the lobby's tab bar
    // begins: a frame as large as the design screen makes the lobby, which centres its
    // overlays, put the screen at its origin.
    host_.graphics().beginFill(0, 0);
    host_.graphics().drawRect(0, 0, ZadoGameConst::SCREEN_USE_WIDTH,
                              ZadoGameConst::SCREEN_USE_HEIGHT);
    host_.graphics().endFill();
    host_.addChild(background_);
}

// The tap handler holds a reference to event, not a copy, so the string must live as long as these
// parts.
void ItemScreenParts::addClose(const char* name, const std::string& event) {
    close_ = named(shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols(
                       "PersonalReturnBtnNormalPic", "PersonalReturnBtnPressedPic"),
                   name);
    close_->setPosition(background_->width() - close_->width() - kCloseMargin,
                        kCloseMargin + close_->height());
    host_.addChild(close_);
    listenTap(close_, "close", [this, &event] { host_.dispatchEvent(event); });
}

// Both looks of a category share one place, and the height of the normal look sets the next one:
// top 100, gap 10 and looks 50 high give y = 100, 160, 220.
void ItemScreenParts::buildCategories(std::span<const CategoryArt> categories, Column column) {
    double y = column.top;
    for (const CategoryArt& art : categories) {
        Category& category = categories_.emplace_back(
            Category{art.word, named(ArtLibrary::create(art.control), art.control),
                     named(ArtLibrary::create(art.selected), art.selected)});
        category.control->setPosition(kCategoryX, y);
        category.selected->setPosition(kCategoryX, y);
        y += category.control->height() + column.gap;
        // The reference binds to the string behind art.event and not to the span's element, so the
        // array may go after this call but the event strings must stay. The selected look gets no
        // tap handler.
        listenTap(category.control, "category",
                  [this, &event = art.event] { host_.dispatchEvent(event); });
    }
}

void ItemScreenParts::addCounters() {
    money_->setPosition(kGoldX, kCounterY);
    host_.addChild(money_);
    silver_->setPosition(kSilverX, kCounterY);
    host_.addChild(silver_);
}

void ItemScreenParts::addArrows() {
    prev_->setPosition(kPrevX, kPagerY);
    host_.addChild(prev_);
    next_->setPosition(kNextX, kPagerY);
    host_.addChild(next_);
}

void ItemScreenParts::addPageCounter() {
    pageCounter_->setPosition(kPrevX + prev_->width(), kPagerY + kPageCounterDrop);
    host_.addChild(pageCounter_);
}

void ItemScreenParts::addGo() {
    go_->setPosition(kGoX, kPagerY + kGoDrop);
    host_.addChild(go_);
    listenTap(go_, "go-to-page", [this] {
        // Taking an open box off first lets addChild put it back as the last child, in front of
        // anything added since.
        removeIfShown(*goPageBox_);
        host_.addChild(goPageBox_);
    });
}

void ItemScreenParts::showTypeSelBtn(std::string_view category) {
    removeAllTypeBtnPic();
    // The word is checked before anything is placed; without this, an unknown word would bring up
    // every normal look with none selected.
    const bool known =
        std::any_of(categories_.begin(), categories_.end(),
                    [category](const Category& each) { return each.word == category; });
    if (!known) {
        return;
    }
    for (const Category& each : categories_) {
        host_.addChild(each.word == category ? each.selected : each.control);
    }
}

void ItemScreenParts::removeAllTypeBtnPic() {
    for (const Category& each : categories_) {
        removeIfShown(*each.control);
        removeIfShown(*each.selected);
    }
}

// A word that matches no group keeps the menu's last height, and the menu is still placed on the
// host, though empty.
void ItemScreenParts::showChildMenu(std::string_view group, const MenuPlace& place) {
    removeChildMenu();
    if (group == ChildMenuUI::FUZHUANG) {
        childMenu_->setY(place.fuZhuang);
    } else if (group == ChildMenuUI::WUGUAN) {
        childMenu_->setY(place.wuGuan);
    } else if (group == ChildMenuUI::SHOUSHI) {
        childMenu_->setY(place.shouShi);
    }
    childMenu_->showMenuBtn(group);
    // The menu was taken off above, so the count leaves it out. The clamp keeps the index valid:
    // place 9 on a host with 6 children puts the menu at 6, on top.
    host_.addChildAt(childMenu_, std::min(place.childIndex, host_.numChildren()));
}

void ItemScreenParts::removeChildMenu() {
    removeIfShown(*childMenu_);
}

// A null figure leaves the host as it is.
void ItemScreenParts::showPlayerInfo(const Control& figure) {
    if (!figure) {
        return;
    }
    figure->setPosition(kFigureX, kFigureY);
    figure->setScale(kFigureScale, kFigureScale);
    host_.addChild(figure);
}

void ItemScreenParts::setMoneyText(double money) {
    money_->setText(util::NumberText::plainDecimal(money));
}

void ItemScreenParts::setSilverText(double silver) {
    silver_->setText(util::NumberText::plainDecimal(silver));
}

// The subscription is held until these parts are destroyed. The pointer in what is kept for the
// log line, so it must stay valid that long, as a string literal does.
void ItemScreenParts::listenTap(const Control& control, const char* what,
                                std::function<void()> body) {
    listening_.push_back(
        control->onTap([this, what, body = std::move(body)] { guarded(what, body); }));
}

// Only exceptions derived from std::exception stop here. Whatever the body did before it threw
// stays done.
void ItemScreenParts::guarded(const char* what, const std::function<void()>& body) const {
    try {
        body();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, logName_ << ": " << what << " failed: " << error.what());
    }
}

// The parent check makes this harmless for a view that was never placed or now sits on another
// parent.
void ItemScreenParts::removeIfShown(const platform::DisplayObject& view) {
    if (view.parent() == &host_) {
        host_.removeChild(&view);
    }
}

void ItemScreenParts::keep(platform::Subscription subscription) {
    listening_.push_back(std::move(subscription));
}

}  // namespace zado::ui::wardrobe
