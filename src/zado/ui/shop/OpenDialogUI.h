#pragma once

#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/entity/GameItemsEntity.h"
#include "zado/ui/shop/ShopDialogUI.h"

namespace zado::ui::shop {

// The buy dialog of an outfit item: its big picture, name and price options, or "非卖品" when
// it offers none. The owner listens to the confirm and cancel buttons.
class OpenDialogUI : public ShopDialogUI {
public:
    static inline const std::string NOT_FOR_SALE = "非卖品";
    static constexpr double kPictureScaleX = 1.97;
    static constexpr double kPictureScaleY = 1.96;

    explicit OpenDialogUI(platform::EventLoop& loop);
    std::string className() const override { return "OpenDialogUI"; }

    // Fills the dialog for the item; an item of id 0 changes nothing but the id.
    void showGouMaiDialog(const entity::GameItemsEntity& item, const std::string& cdnUrl);
    const platform::TextField& priceLabel() const { return *jiaGe_; }

private:
    std::shared_ptr<platform::TextField> jiaGe_;
};

}  // namespace zado::ui::shop
