#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PropItemsEntity.h"
#include "zado/ui/shop/NewNameTextUI.h"
#include "zado/ui/shop/ShopDialogUI.h"

namespace zado::ui::shop {

// The prop-card dialog: the card's big picture at 258 x 370, its name, its description, the
// price options of a card of type 1 and, for the rename card, the new-name field. A tap on
// confirm raises "clickPropBuyQDBtnPic", on cancel "clickPropBuyCancelBtnPic".
class PropBuyDiaUI : public ShopDialogUI {
public:
    struct Events {
        static inline const std::string kConfirm = "clickPropBuyQDBtnPic";
        static inline const std::string kCancel = "clickPropBuyCancelBtnPic";
    };
    static constexpr int kRenameCard = 1;
    static constexpr int kTypeWithOptions = 1;
    static constexpr double kPictureWidth = 258;
    static constexpr double kPictureHeight = 370;
    static inline const std::string RENAME_DETAIL =
        "在空白框内输入新用户名点击确定即时更新在本游戏中的名字。";

    explicit PropBuyDiaUI(platform::EventLoop& loop);
    std::string className() const override { return "PropBuyDiaUI"; }

    // Fills the dialog for the card; a card of id 0 or below leaves it empty.
    void showPropBuyDiaUI(const entity::PropItemsEntity& card, const std::string& cdnUrl);
    // Everything but the backdrop and the background off.
    void removeAllPic();

    int getPropType() const { return propType_; }
    std::string getNewName() const { return newName_->getUIText(); }
    const NewNameTextUI& newNameField() const { return *newName_; }
    const platform::TextField& detailText() const { return *detail_; }

private:
    void showDetail(const std::string& text);

    int propType_ = 0;
    std::shared_ptr<NewNameTextUI> newName_ = std::make_shared<NewNameTextUI>();
    std::shared_ptr<platform::TextField> detail_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::shop
