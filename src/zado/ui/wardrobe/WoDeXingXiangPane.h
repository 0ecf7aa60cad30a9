#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/PostGoPageConutTextUI.h"
#include "zado/ui/shell/PostPageConutTextUI.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"
#include "zado/ui/wardrobe/WardrobeScreen.h"
#include "zado/ui/wardrobe/XingXiangItemUI.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::wardrobe {

// The wardrobe's screen: the category column, the sub-menu, eight item cells with the pressed
// frame over the selected one, the pager with its go-to-page box, the save and close controls,
// the bean counters and the borrowed figure panel. It lays the screen out and reports taps;
// the controller decides everything else.
class WoDeXingXiangPane : public WardrobeScreen {
public:
    static constexpr double kSaveX = 544;
    static constexpr double kSaveY = 588;
    static constexpr double kCategoryX = 386;
    static constexpr double kCategoryTop = 77;
    static constexpr double kCategoryGap = 15;
    static constexpr double kGoldX = 96;
    static constexpr double kSilverX = 353;
    static constexpr double kCounterY = 601;
    static constexpr double kGoldWidth = 118;
    static constexpr double kSilverWidth = 140;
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
    static constexpr double kMenuYFuZhuang = 100;
    static constexpr double kMenuYWuGuan = 142;
    static constexpr double kMenuYShouShi = 82;
    // The sub-menu goes directly above the borrowed figure, beneath the category column.
    static constexpr std::size_t kMenuChildIndex = 18;

    explicit WoDeXingXiangPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    std::string className() const override { return "WoDeXingXiangPane"; }

    void showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) override;
    void showTypeSelBtn(std::string_view category) override;
    void removeAllTypeBtnPic();
    void showChildMenuUI(std::string_view group) override;
    void removeChildMenuUI() override;
    void setWuPinList(std::optional<ItemPage> page, const std::string& cdnUrl) override;
    int getWpId(int index) const override;
    const event::ClickWuPinEvent& clickWuPinEvent() const override { return clickWuPinEvent_; }
    void setPageValue(std::string_view text) override { pageCounter_->setValue(text); }
    std::string getPageValue() const override { return goPageBox_->getValue(); }
    void setMessage(std::string_view text) override;
    void setMoneyText(double money) override;
    void setSilverText(double silver) override;

    Control getBaoCunXingXiangButtonPic() const override { return save_; }
    Control getLButtonPic() const override { return prev_; }
    Control getRButtonPic() const override { return next_; }
    Control getGoButtonPic() const override { return goPageBox_->getGoButtonPic(); }

    const std::vector<std::shared_ptr<XingXiangItemUI>>& getItemList() const { return cells_; }
    const platform::TextField& pageCounter() const { return *pageCounter_; }
    const platform::TextField& moneyText() const { return *money_; }
    const platform::TextField& silverText() const { return *silver_; }
    const shell::PostGoPageConutTextUI& goPageBox() const { return *goPageBox_; }
    const ChildMenuUI& childMenu() const { return *childMenu_; }
    const platform::DisplayObject& pressedFrame() const { return *pressedFrame_; }
    Control goControl() const { return go_; }
    Control closeControl() const { return close_; }

private:
    struct Category {
        std::string word;
        Control control;
        Control selected;
    };

    void addCategories();
    void addPager();
    void addCells();
    void tapCell(std::size_t index);
    // Runs a handler's body; a failure is logged and dropped.
    void guarded(const char* what, const std::function<void()>& body);
    void listenTap(const Control& control, const char* what, std::function<void()> body);
    void removeIfShown(const platform::DisplayObject& view);

    Control background_;
    Control close_;
    Control save_;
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
    std::vector<std::shared_ptr<XingXiangItemUI>> cells_;
    Control pressedFrame_;
    std::shared_ptr<ChildMenuUI> childMenu_ = std::make_shared<ChildMenuUI>();
    event::ClickWuPinEvent clickWuPinEvent_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::wardrobe
