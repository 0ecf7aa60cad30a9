#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/wardrobe/LoaderPicturesUI.h"
#include "zado/ui/wardrobe/WuPinMiaoShuUI.h"
#include "zado/ui/wardrobe/WuPinMingChengUI.h"
#include "zado/ui/wardrobe/WuPinQiXianUI.h"

namespace zado::ui::wardrobe {

// One owned item in the wardrobe's grid: its picture and name, and once selected its
// description and validity over them. It keeps the id of the item it shows; 0 is an empty
// cell. The screen builds its cells once and refills them for each page.
class XingXiangItemUI : public platform::Sprite {
public:
    // The grid's cells are as large as the pressed frame that marks one: the shared cell
    // background is drawn for the shop's two-column grid and is fitted to this size.
    static constexpr double kWidth = 154;
    static constexpr double kHeight = 204;
    static constexpr double kPictureX = 16;
    static constexpr double kPictureY = 44;
    static constexpr double kPictureScale = 1.5;
    static constexpr double kTextX = 12;
    static constexpr double kNameY = 7;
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

    explicit XingXiangItemUI(int index);
    std::string className() const override { return "XingXiangItemUI"; }

    // Shows the item's picture and name; an item of id 0, or of an unknown type, shows no
    // picture.
    void setItem(const Item& item, const std::string& cdnUrl);
    // The empty look: only the background; the fields keep their values.
    void removeAllPic();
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

    const std::shared_ptr<LoaderPicturesUI>& getWuPinPic() const { return wuPinPic_; }
    const WuPinMingChengUI& nameUI() const { return *name_; }
    const WuPinMiaoShuUI& miaoShuUI() const { return *miaoShu_; }
    const WuPinQiXianUI& qiXianUI() const { return *qiXian_; }
    bool showsMiaoShu() const { return miaoShu_->parent() == this; }

private:
    void removeIfShown(const std::shared_ptr<platform::DisplayObject>& view);

    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<LoaderPicturesUI> wuPinPic_;
    std::shared_ptr<WuPinMingChengUI> name_;
    std::shared_ptr<platform::DisplayObject> miaoShuBG_;
    std::shared_ptr<WuPinMiaoShuUI> miaoShu_;
    std::shared_ptr<WuPinQiXianUI> qiXian_;
    int wpId_ = 0;
    std::string itemTemp_;
    int yuanXing_ = 0;
    int itemNumber_ = 0;
};

}  // namespace zado::ui::wardrobe
