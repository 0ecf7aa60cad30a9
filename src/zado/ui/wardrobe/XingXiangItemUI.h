#pragma once

#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/ui/wardrobe/ItemCellUI.h"
#include "zado/ui/wardrobe/WuPinMiaoShuUI.h"
#include "zado/ui/wardrobe/WuPinQiXianUI.h"

namespace zado::ui::wardrobe {

// One owned item in the wardrobe's grid: its picture and name, and once selected its
// description and validity over them. It keeps the id of the item it shows; 0 is an empty
// cell.
class XingXiangItemUI : public ItemCellUI {
public:
    static constexpr double kMiaoShuBGY = 98;
    static constexpr double kMiaoShuY = 94;
    static constexpr double kQiXianY = 145;

    // The item's fields as the cell shows them.
    struct Item {
        int id = 0;
        std::string itemType;
        int yuanXing = 0;
        int itemNumber = 0;
        std::string name;
        std::string description;
        std::string itemDate;
    };

    XingXiangItemUI(int index, platform::EventLoop& loop);
    std::string className() const override { return "XingXiangItemUI"; }

    // Shows the item's picture and name; an item of id 0, or of an unknown type, shows no
    // picture.
    void setItem(const Item& item, const std::string& cdnUrl);
    // Asks for the picture of the current fields when the id is not 0.
    void showItem(const std::string& cdnUrl);
    void showMiaoShu();
    void removeMiaoShuBGPic();

    int getWpId() const { return wpId_; }
    void setWpId(int wpId) { wpId_ = wpId; }
    const std::string& getItemTemp() const { return itemTemp_; }
    void setItempTemp(std::string itemTemp) { itemTemp_ = std::move(itemTemp); }
    int getYuanXing() const { return yuanXing_; }
    void setYuanXing(int yuanXing) { yuanXing_ = yuanXing; }
    int getItemNumber() const { return itemNumber_; }
    void setItemNumber(int itemNumber) { itemNumber_ = itemNumber; }

    const WuPinMiaoShuUI& miaoShuUI() const { return *miaoShu_; }
    const WuPinQiXianUI& qiXianUI() const { return *qiXian_; }
    bool showsMiaoShu() const { return miaoShu_->parent() == this; }

private:
    std::shared_ptr<platform::DisplayObject> miaoShuBG_;
    std::shared_ptr<WuPinMiaoShuUI> miaoShu_;
    std::shared_ptr<WuPinQiXianUI> qiXian_;
    int wpId_ = 0;
    std::string itemTemp_;
    int yuanXing_ = 0;
    int itemNumber_ = 0;
};

}  // namespace zado::ui::wardrobe
