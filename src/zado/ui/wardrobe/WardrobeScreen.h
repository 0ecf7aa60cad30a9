#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "killrw/RenWuUtil.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "zado/entity/GeRenXingXiangEntity.h"
#include "zado/event/ClickWuPinEvent.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::wardrobe {

// Everything the wardrobe controller asks of its screen, and all it reads back. The screen
// keeps no wardrobe data beyond the item id each cell shows. The player's taps come back as
// named events raised on the screen itself (the category events below, the sub-menu's
// ChildMenuUI::Events, "ClickWuPinEvent" and the close event) and as taps on the controls that
// the control getters hand out.
class WardrobeScreen : public platform::Sprite {
public:
    using Control = std::shared_ptr<platform::DisplayObject>;
    // One page of owned items, at most eight.
    using ItemPage = std::span<const entity::GeRenXingXiangEntity* const>;

    struct Events {
        static inline const std::string kQuanBu = "clickQuanBuBtnPic";
        static inline const std::string kFuZhuang = "clickFuZhuangBtnPic";
        static inline const std::string kTaoZhuang = "clickTaoZhuangBtnPic";
        static inline const std::string kFaXing = "clickFaXingBtnPic";
        static inline const std::string kWuGuan = "clickWuGuanBtnPic";
        static inline const std::string kShouShi = "clickShouShiBtnPic";
        // A cell was tapped; clickWuPinEvent() tells which.
        static inline const std::string& kClickWuPin = event::ClickWuPinEvent::TYPE;
        static inline const std::string& kClose =
            util::DefinitionEventName::CLICKMYFIGUREUICLOSEBTN;
    };
    // The category column's words, top to bottom.
    static inline const std::string QUANBU = "quanbu";
    static inline const std::string FUZHUANG = "fuzhuang";
    static inline const std::string TAOZHUANG = "taozhuang";
    static inline const std::string FAXING = "faxing";
    static inline const std::string WUGUAN = "wuguan";
    static inline const std::string SHOUSHI = "shoushi";

    // Takes the lobby's figure panel into the screen, on top, where items are tried on.
    virtual void showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) = 0;
    // The category column with that category selected; another word leaves it empty.
    virtual void showTypeSelBtn(std::string_view category) = 0;
    // The sub-menu of "fuzhuang", "wuguan" or "shoushi", with its first entry selected.
    virtual void showChildMenuUI(std::string_view group) = 0;
    virtual void removeChildMenuUI() = 0;
    // Fills the cells with the page; without a page the cells stay as they were. Either way
    // no cell stays selected.
    virtual void setWuPinList(std::optional<ItemPage> page, const std::string& cdnUrl) = 0;
    // The id of the item that cell index shows, 0 for an empty cell or an index out of range.
    virtual int getWpId(int index) const = 0;
    virtual const event::ClickWuPinEvent& clickWuPinEvent() const = 0;
    virtual void setPageValue(std::string_view text) = 0;
    // What the player typed in the go-to-page box.
    virtual std::string getPageValue() const = 0;
    virtual void setMessage(std::string_view text) = 0;
    virtual void setMoneyText(double money) = 0;
    virtual void setSilverText(double silver) = 0;

    virtual Control getBaoCunXingXiangButtonPic() const = 0;
    virtual Control getLButtonPic() const = 0;
    virtual Control getRButtonPic() const = 0;
    // The go-to-page box's own go control.
    virtual Control getGoButtonPic() const = 0;
};

// Builds the wardrobe's screen with the figure catalogue holder.
using WardrobeScreenFactory =
    std::function<std::shared_ptr<WardrobeScreen>(std::shared_ptr<killrw::RenWuUtil>)>;

}  // namespace zado::ui::wardrobe
