#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shop/ShopCellUI.h"

namespace zado::ui::shop {

// A prop card in the shop's grid: its picture, name and buy button. A tap on the picture
// raises "clickPropSImg"; a tap on the buy button keeps the button's index and raises
// "clickBuyPropBtn". The type and prices are held for the getters only.
class PropCellUI : public ShopCellUI {
public:
    struct Events {
        static inline const std::string kPropSImg = "clickPropSImg";
        static inline const std::string kBuyProp = "clickBuyPropBtn";
    };

    PropCellUI(int index, platform::EventLoop& loop);
    std::string className() const override { return "PropCellUI"; }

    // Shows the card and asks for its picture.
    void setProp(const std::string& cdnUrl, int biaoId, const std::string& propName, int propType,
                 int jiaGe1, int jiaGe2, int jiaGe3, const std::string& propShuoMing);
    // Asks for the picture of the card held, unless its id is 0 or below.
    void showSImage(const std::string& cdnUrl);

    int getBuyIndex() const { return buyIndex_; }
    int getBiaoId() const { return biaoId_; }
    void setBiaoId(int biaoId) { biaoId_ = biaoId; }
    const std::string& getPropName() const { return propName_; }
    void setPropName(std::string propName) { propName_ = std::move(propName); }
    int getPropType() const { return propType_; }
    void setPropType(int propType) { propType_ = propType; }
    int getJiaGe1() const { return jiaGe1_; }
    void setJiaGe1(int jiaGe) { jiaGe1_ = jiaGe; }
    int getJiaGe2() const { return jiaGe2_; }
    void setJiaGe2(int jiaGe) { jiaGe2_ = jiaGe; }
    int getJiaGe3() const { return jiaGe3_; }
    void setJiaGe3(int jiaGe) { jiaGe3_ = jiaGe; }
    const std::string& getPropShuoMing() const { return propShuoMing_; }
    void setPropShuoMing(std::string text) { propShuoMing_ = std::move(text); }

    void showPropShuoMingDiaUI(std::string_view shuoMingText) { showTip(shuoMingText); }
    void removePropShuoMingDiaUI() { removeTip(); }

private:
    int biaoId_ = 0;
    std::string propName_;
    int propType_ = 0;
    int jiaGe1_ = 0;
    int jiaGe2_ = 0;
    int jiaGe3_ = 0;
    std::string propShuoMing_;
    int buyIndex_ = 0;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::shop
