#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shop/ShopCellUI.h"
#include "zado/ui/shop/ZengSongBtnUI.h"

namespace zado::ui::shop {

// An outfit item in the shop's grid: its picture, name, buy button and give button. The cell
// raises nothing itself: the screen listens to its picture and buttons, whose index is the
// cell's slot. It keeps the id of the record it shows; 0 is none.
class WuPinItemUI : public ShopCellUI {
public:
    static constexpr double kGiveX = 23;
    static constexpr double kGiveY = 100;

    WuPinItemUI(int index, platform::EventLoop& loop);
    std::string className() const override { return "WuPinItemUI"; }

    // Shows the record and asks for its picture.
    void setWuPin(int biaoId, const std::string& itemType, int yuanXing, int itemNumber,
                  const std::string& itemName, const std::string& cdnUrl,
                  const std::string& shuoMing);
    // Asks for the picture of the record held, unless its id is 0 or its type no item type.
    void showImage(const std::string& cdnUrl);

    const std::shared_ptr<ZengSongBtnUI>& getZengSongBtn() const { return zengSong_; }
    const std::string& getShuoMing() const { return shuoMing_; }
    int getBiaoId() const { return biaoId_; }
    void setBiaoId(int biaoId) { biaoId_ = biaoId; }
    const std::string& getItemType() const { return itemType_; }
    void setItemType(std::string itemType) { itemType_ = std::move(itemType); }
    int getYuanXing() const { return yuanXing_; }
    void setYuanXing(int yuanXing) { yuanXing_ = yuanXing; }
    int getItemNumber() const { return itemNumber_; }
    void setItemNumber(int itemNumber) { itemNumber_ = itemNumber; }

    void showWuPinShuoMingDiaUI(std::string_view shuoMingText) { showTip(shuoMingText); }
    void removeWuPinShuoMingDiaUI() { removeTip(); }
    const std::shared_ptr<WuPinShuoMingDiaUI>& getWuPinShuoMingDiaUI() const {
        return shuoMingTip();
    }

private:
    std::shared_ptr<ZengSongBtnUI> zengSong_;
    int biaoId_ = 0;
    std::string itemType_;
    int yuanXing_ = 0;
    int itemNumber_ = 0;
    std::string shuoMing_;
};

}  // namespace zado::ui::shop
