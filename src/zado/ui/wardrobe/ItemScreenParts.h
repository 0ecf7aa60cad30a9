#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/PostGoPageConutTextUI.h"
#include "zado/ui/shell/PostPageConutTextUI.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"

namespace zado::ui::wardrobe {

// The parts that the wardrobe's and the shop's screens have in common, built once and placed
// on the screen that owns them: the background over a frame as large as the design screen,
// the close control, the category column, the bean counters, the pager with its page counter
// and go-to-page box, the sub-menu and the borrowed figure panel. Each screen adds them in its
// own stacking order; the parts raise their events on that screen.
class ItemScreenParts {
public:
    using Control = std::shared_ptr<platform::DisplayObject>;

    static constexpr double kGoldX = 96;
    static constexpr double kSilverX = 353;
    static constexpr double kCounterY = 601;
    static constexpr double kGoldWidth = 118;
    static constexpr double kSilverWidth = 140;
    static constexpr double kCategoryX = 386;
    static constexpr double kPrevX = 158;
    static constexpr double kNextX = 424;
    static constexpr double kPagerY = 1087;
    static constexpr double kPageCounterDrop = 18;
    static constexpr double kGoX = 515;
    static constexpr double kGoDrop = 10;
    static constexpr double kCellsX = 22;
    static constexpr double kCellsY = 668;
    static constexpr double kCellGapX = 16;
    static constexpr double kCellGapY = 8;
    static constexpr int kCellColumns = 4;
    static constexpr double kFigureX = 28;
    static constexpr double kFigureY = 69;
    static constexpr double kFigureScale = 0.8;
    static constexpr double kMenuX = 534;

    // One category of the column: its word, its two looks and the event of its normal look.
    struct CategoryArt {
        const std::string& word;
        const char* control;
        const char* selected;
        const std::string& event;
    };
    // Where the column starts and the gap between two looks.
    struct Column {
        double top;
        double gap;
    };
    // The sub-menu's height for each group, and where it goes in the stacking order.
    struct MenuPlace {
        double fuZhuang;
        double wuGuan;
        double shouShi;
        std::size_t childIndex;
    };

    // The host owns these parts and outlives them; logName names the screen in debug lines.
    ItemScreenParts(platform::Sprite& host, const char* logName, const char* backgroundSymbol);

    // The top left corner of grid slot index for cells of that size.
    static platform::Point cellOrigin(int index, double cellWidth, double cellHeight);

    void addBackground();
    // The close control against the background's right edge, raising event on the host.
    void addClose(const char* name, const std::string& event);
    // Builds the column's looks; showTypeSelBtn places them.
    void buildCategories(std::span<const CategoryArt> categories, Column column);
    void addCounters();
    void addArrows();
    void addPageCounter();
    // The go control, which opens the go-to-page box.
    void addGo();

    // Every look off, then the looks of the column on top with that category selected; a word
    // of no category leaves the column empty.
    void showTypeSelBtn(std::string_view category);
    void removeAllTypeBtnPic();
    // The group's menu with its first entry selected, at the group's height and stacking place.
    void showChildMenu(std::string_view group, const MenuPlace& place);
    void removeChildMenu();
    // The figure panel on top, at the preview's place and scale.
    void showPlayerInfo(const Control& figure);
    void setMoneyText(double money);
    void setSilverText(double silver);

    // Runs the body on each tap of the control; a failure is logged and dropped.
    void listenTap(const Control& control, const char* what, std::function<void()> body);
    void guarded(const char* what, const std::function<void()>& body) const;
    void removeIfShown(const platform::DisplayObject& view);
    void keep(platform::Subscription subscription);

    const Control& background() const { return background_; }
    const Control& close() const { return close_; }
    const Control& prev() const { return prev_; }
    const Control& next() const { return next_; }
    const Control& go() const { return go_; }
    const platform::TextField& moneyText() const { return *money_; }
    const platform::TextField& silverText() const { return *silver_; }
    shell::PostPageConutTextUI& pageCounter() const { return *pageCounter_; }
    shell::PostGoPageConutTextUI& goPageBox() const { return *goPageBox_; }
    const ChildMenuUI& childMenu() const { return *childMenu_; }

private:
    struct Category {
        std::string word;
        Control control;
        Control selected;
    };

    platform::Sprite& host_;
    const char* logName_;
    Control background_;
    Control close_;
    std::vector<Category> categories_;
    std::shared_ptr<platform::TextField> money_;
    std::shared_ptr<platform::TextField> silver_;
    Control prev_;
    Control next_;
    std::shared_ptr<shell::PostPageConutTextUI> pageCounter_ =
        std::make_shared<shell::PostPageConutTextUI>();
    Control go_;
    std::shared_ptr<shell::PostGoPageConutTextUI> goPageBox_ =
        std::make_shared<shell::PostGoPageConutTextUI>();
    std::shared_ptr<ChildMenuUI> childMenu_ = std::make_shared<ChildMenuUI>();
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::wardrobe
