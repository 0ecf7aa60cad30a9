#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "zado/entity/GameItemsEntity.h"
#include "zado/entity/WuPinPicture.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/ui/shop/LoaderBigImageUI.h"
#include "zado/ui/shop/RadioBtnUtil.h"

namespace zado::ui::shop {

// What the shop's three dialogs have in common: the backdrop over the whole design screen, the
// background centred on it, the big picture on the left, the name on the upper right with the
// price options below it, and the confirm and cancel buttons. The dialogs only show and
// collect; their owner reads the chosen option, the id and the typed texts.
class ShopDialogUI : public platform::Sprite {
public:
    // A price is offered only below this; NaN is never offered either.
    static constexpr double kNotForSale = 99999999;

    int getBiaoId() const { return biaoId_; }
    // The chosen price option, -1 when the dialog offers none.
    int getJiaGeIndex() const { return options_->getChoseIndex(); }
    const std::shared_ptr<platform::DisplayObject>& getQueDingBtnPic() const { return confirm_; }
    const std::shared_ptr<platform::DisplayObject>& getQuXiaoBtnPic() const { return cancel_; }
    const std::shared_ptr<LoaderBigImageUI>& getLoaderBigImageUI() const { return picture_; }
    const RadioBtnUtil& options() const { return *options_; }
    const platform::TextField& nameText() const { return *name_; }

    // Whether a price is offered: below kNotForSale, and for silver also above 0.
    static bool offersGold(double price) { return price < kNotForSale; }
    static bool offersSilver(double price) { return price > 0 && price < kNotForSale; }
    // A framed one-line input of the dialogs, 30 high, text of size 20.
    static std::shared_ptr<platform::TextField> inputField(const std::string& name, double width,
                                                           std::size_t maxChars);

protected:
    static constexpr double kPictureX = 40;
    static constexpr double kPictureY = 70;
    static constexpr double kNameX = 330;
    static constexpr double kNameY = 60;
    static constexpr double kOptionsX = 340;
    static constexpr double kOptionsY = 130;
    static constexpr double kBelowOptionsY = 290;

    // The parts built and placed relative to the background; name and buttons named after
    // the dialog.
    ShopDialogUI(const std::string& name, const char* backgroundSymbol, platform::EventLoop& loop);

    // The view at that offset from the background's top left corner.
    void place(platform::DisplayObject& view, double dx, double dy) const;
    // The confirm and cancel buttons centred on a quarter and three quarters of the
    // background's width, two button heights above its bottom edge.
    void placeButtons() const;
    // Takes the item's id; unless it is 0, asks for its big picture, shows its name and puts
    // the price options 1, 2, 4 and 5 that it offers in place of the earlier rows, not yet
    // chosen. False for an id of 0.
    bool fillForItem(const entity::GameItemsEntity& item, const std::string& cdnUrl);
    // The picture asked for; without an address the picture area stays empty.
    void fetchPicture(const std::optional<entity::WuPinPicture>& picture);
    void showName(const std::string& text);
    void removeIfShown(const platform::DisplayObject& view);
    // Adds the parts in this order, back to front.
    void addParts(std::initializer_list<std::shared_ptr<platform::DisplayObject>> parts);
    // A single, unselectable line of white text.
    static std::shared_ptr<platform::TextField> label(double width, double height, double size);

    std::shared_ptr<shell::TransparentShelterUI> shelter_ =
        std::make_shared<shell::TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<LoaderBigImageUI> picture_;
    std::shared_ptr<platform::TextField> name_;
    std::shared_ptr<platform::DisplayObject> confirm_;
    std::shared_ptr<platform::DisplayObject> cancel_;
    std::shared_ptr<RadioBtnUtil> options_ = std::make_shared<RadioBtnUtil>();
    int biaoId_ = 0;
};

}  // namespace zado::ui::shop
