#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shop/GouMaiBtnUI.h"
#include "zado/ui/shop/WuPinShuoMingDiaUI.h"
#include "zado/ui/wardrobe/ItemCellUI.h"

namespace zado::ui::shop {

// What both shop cells add to the item cell: the buy button under the picture and the
// description tip beside it.
class ShopCellUI : public wardrobe::ItemCellUI {
public:
    static constexpr double kBuyX = 23;
    static constexpr double kBuyY = 148;
    static constexpr double kTipX = 80;
    static constexpr double kTipY = 10;

    ShopCellUI(int index, const std::string& name, platform::EventLoop& loop);

    const std::shared_ptr<GouMaiBtnUI>& getGouMaiBtn() const { return gouMai_; }
    const std::shared_ptr<WuPinShuoMingDiaUI>& shuoMingTip() const { return tip_; }

protected:
    // The picture, the name and then the buy button.
    void placeRecord(const std::string& itemName);
    // The tip with the text, over the cell's other parts.
    void showTip(std::string_view text);
    // The tip emptied and taken off.
    void removeTip();

private:
    std::shared_ptr<GouMaiBtnUI> gouMai_;
    std::shared_ptr<WuPinShuoMingDiaUI> tip_ = std::make_shared<WuPinShuoMingDiaUI>();
};

}  // namespace zado::ui::shop
