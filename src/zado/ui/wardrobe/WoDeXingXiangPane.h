#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/PostGoPageConutTextUI.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"
#include "zado/ui/wardrobe/ItemScreenParts.h"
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
    static constexpr ItemScreenParts::Column kColumn = {77, 15};
    // The sub-menu goes directly above the borrowed figure, beneath the category column.
    static constexpr ItemScreenParts::MenuPlace kMenuPlace = {100, 142, 82, 18};

    WoDeXingXiangPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "WoDeXingXiangPane"; }

    void showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) override;
    void showTypeSelBtn(std::string_view category) override { parts_.showTypeSelBtn(category); }
    void removeAllTypeBtnPic() { parts_.removeAllTypeBtnPic(); }
    void showChildMenuUI(std::string_view group) override;
    void removeChildMenuUI() override { parts_.removeChildMenu(); }
    void setWuPinList(std::optional<ItemPage> page, const std::string& cdnUrl) override;
    int getWpId(int index) const override;
    const event::ClickWuPinEvent& clickWuPinEvent() const override { return clickWuPinEvent_; }
    void setPageValue(std::string_view text) override { parts_.pageCounter().setValue(text); }
    std::string getPageValue() const override { return parts_.goPageBox().getValue(); }
    void setMessage(std::string_view text) override;
    void setMoneyText(double money) override { parts_.setMoneyText(money); }
    void setSilverText(double silver) override { parts_.setSilverText(silver); }

    Control getBaoCunXingXiangButtonPic() const override { return save_; }
    Control getLButtonPic() const override { return parts_.prev(); }
    Control getRButtonPic() const override { return parts_.next(); }
    Control getGoButtonPic() const override { return parts_.goPageBox().getGoButtonPic(); }

    const std::vector<std::shared_ptr<XingXiangItemUI>>& getItemList() const { return cells_; }
    const platform::TextField& pageCounter() const { return parts_.pageCounter(); }
    const platform::TextField& moneyText() const { return parts_.moneyText(); }
    const platform::TextField& silverText() const { return parts_.silverText(); }
    const shell::PostGoPageConutTextUI& goPageBox() const { return parts_.goPageBox(); }
    const ChildMenuUI& childMenu() const { return parts_.childMenu(); }
    const platform::DisplayObject& pressedFrame() const { return *pressedFrame_; }
    Control goControl() const { return parts_.go(); }
    Control closeControl() const { return parts_.close(); }

private:
    void addCells();
    void tapCell(std::size_t index);

    platform::EventLoop& loop_;
    Control save_;
    std::vector<std::shared_ptr<XingXiangItemUI>> cells_;
    Control pressedFrame_;
    event::ClickWuPinEvent clickWuPinEvent_;
    // Last, so that its listeners go first.
    ItemScreenParts parts_;
};

}  // namespace zado::ui::wardrobe
