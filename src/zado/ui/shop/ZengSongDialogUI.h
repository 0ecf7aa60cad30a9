#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "zado/entity/GameItemsEntity.h"
#include "zado/ui/shop/ShopDialogUI.h"

namespace zado::ui::shop {

// The give dialog of an outfit item: its big picture at its own size, name and price options,
// and the receiver's name as typed, which stays from one opening to the next. The owner
// listens to the confirm and cancel buttons.
class ZengSongDialogUI : public ShopDialogUI {
public:
    static constexpr std::size_t kNameChars = 16;
    static constexpr double kNameFieldWidth = 222;
    static constexpr double kNameFieldHeight = 30;

    explicit ZengSongDialogUI(platform::EventLoop& loop);
    std::string className() const override { return "ZengSongDialogUI"; }

    // Fills the dialog for the item; an item of id 0 changes nothing but the id.
    void showZengSongDialog(const entity::GameItemsEntity& item, const std::string& cdnUrl);
    void setUserNameText(std::string_view text) { userName_->setText(text); }
    std::string getUIText() const { return userName_->text(); }
    const platform::TextField& userNameField() const { return *userName_; }

private:
    std::shared_ptr<platform::TextField> userName_;
};

}  // namespace zado::ui::shop
