#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "zado/entity/WuPinPicture.h"
#include "zado/ui/wardrobe/LoaderPicturesUI.h"
#include "zado/ui/wardrobe/WuPinMingChengUI.h"

namespace zado::ui::wardrobe {

// What every item cell of the wardrobe's and the shop's grids is made of: the shared cell
// background, which stays, and the item's picture and name, placed while the cell holds an
// item. The screens build their cells once and refill them for each page.
class ItemCellUI : public platform::Sprite {
public:
    // The grid's cells are as large as the pressed frame that marks one: the shared cell
    // background is drawn for a two-column grid and is fitted to this size.
    static constexpr double kWidth = 154;
    static constexpr double kHeight = 204;
    static constexpr double kPictureX = 16;
    static constexpr double kPictureY = 44;
    static constexpr double kPictureScale = 1.5;
    static constexpr double kTextX = 12;
    static constexpr double kNameY = 7;

    // The picture view takes the cell's index.
    ItemCellUI(int index, const std::string& name, platform::EventLoop& loop);

    // The empty look: only the background; what the cell holds keeps its values.
    void removeAllPic();

    const std::shared_ptr<LoaderPicturesUI>& getWuPinPic() const { return wuPinPic_; }
    const WuPinMingChengUI& nameUI() const { return *name_; }

protected:
    // The picture and then the name, with its text.
    void placePictureAndName(const std::string& itemName);
    // Asks for the picture; without one, takes it away, so that a late answer to an earlier
    // request never shows another item's picture here.
    void requestPicture(const std::optional<entity::WuPinPicture>& picture);
    void removeIfShown(const platform::DisplayObject& view);

private:
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<LoaderPicturesUI> wuPinPic_;
    std::shared_ptr<WuPinMingChengUI> name_;
};

}  // namespace zado::ui::wardrobe
