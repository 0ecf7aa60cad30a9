#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "killrw/RenWuUtil.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "zado/entity/GameItemsEntity.h"
#include "zado/entity/PropItemsEntity.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::shop {

// One entry of the shop's grid: an outfit item shows in an outfit cell, a prop card in a prop
// cell.
using ShopGoods = std::variant<const entity::GameItemsEntity*, const entity::PropItemsEntity*>;

// Everything the shop controller asks of its screen, and all it reads back. The screen keeps
// no shop data beyond the ids its cells and dialogs show. The player's taps come back as named
// events raised on the screen itself (the category events, the sub-menu's ChildMenuUI::Events,
// the cell events with clickedIndex(), the card dialog's events and the close event) and as
// taps on the controls that the control getters hand out.
class ShopScreen : public platform::Sprite {
public:
    using Control = std::shared_ptr<platform::DisplayObject>;
    using Goods = std::span<const ShopGoods>;

    struct Events {
        static inline const std::string kTuiJian = "clickTuiJianBtnPic";
        static inline const std::string kDaoJu = "clickDaoJuBtnPic";
        static inline const std::string kFuZhuang = "clickFuZhuangBtnPic";
        static inline const std::string kTaoZhuang = "clickTaoZhuangBtnPic";
        static inline const std::string kFaXing = "clickFaXingBtnPic";
        static inline const std::string kWuGuan = "clickWuGuanBtnPic";
        static inline const std::string kShouShi = "clickShouShiBtnPic";
        // An outfit cell's picture, buy or give control was tapped; clickedIndex() tells which.
        static inline const std::string kWuPinPic = "clickWuPinPic";
        static inline const std::string kGouMai = "clickGouMaiBtn";
        static inline const std::string kZengSong = "clickZengSongBtn";
        // The pointer went onto or off an outfit cell's picture; clickedIndex() tells which.
        static inline const std::string kWuPinOver = "overWuPinPic";
        static inline const std::string kWuPinOut = "outWuPinPic";
        // A prop cell's buy control; getBuyIndex() tells which.
        static inline const std::string kBuyProp = "clickBuyPropBtn";
        static inline const std::string kPropBuyConfirm = "clickPropBuyQDBtnPic";
        static inline const std::string kPropBuyCancel = "clickPropBuyCancelBtnPic";
        static inline const std::string& kClose = util::DefinitionEventName::CLICKSHOPUICLOSEBTN;
    };
    // The category column's words.
    static inline const std::string TUIJIAN = "tuijian";
    static inline const std::string DAOJU = "daoju";
    static inline const std::string& FUZHUANG = wardrobe::ChildMenuUI::FUZHUANG;
    static inline const std::string TAOZHUANG = "taozhuang";
    static inline const std::string FAXING = "faxing";
    static inline const std::string& WUGUAN = wardrobe::ChildMenuUI::WUGUAN;
    static inline const std::string& SHOUSHI = wardrobe::ChildMenuUI::SHOUSHI;

    // Takes the lobby's figure panel into the screen, where items are tried on.
    virtual void showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) = 0;
    // The category column with that category selected; another word selects none.
    virtual void showTypeSelBtn(std::string_view category) = 0;
    // The sub-menu of "fuzhuang", "wuguan" or "shoushi", with its first entry selected.
    virtual void showChildMenuUI(std::string_view group) = 0;
    virtual void removeChildMenuUI() = 0;
    // Fills the grid with the first eight entries; the cells left over are emptied.
    virtual void setWuPinList(Goods goods, const std::string& cdnUrl) = 0;
    // The cell index of the last cell event.
    virtual int clickedIndex() const = 0;
    // The record id that outfit cell index shows, 0 for none or an index out of range.
    virtual int getBiaoId(int index) const = 0;
    // The pressed highlight over that cell.
    virtual void showItemPressedBGPic(int index) = 0;
    virtual std::string getShuoMing(int index) const = 0;
    virtual void showWuPinShuoMingDiaUI(int index, std::string_view shuoMing) = 0;
    virtual void removeWuPinShuoMingDiaUI(int index) = 0;
    // The prop cell whose buy control was tapped last, and the card id a prop cell shows.
    virtual int getBuyIndex() const = 0;
    virtual int getPropIdByIndex(int index) const = 0;

    virtual void setPageValue(std::string_view text) = 0;
    // What the player typed in the go-to-page box.
    virtual std::string getPageValue() const = 0;
    virtual void setMessage(std::string_view text) = 0;
    virtual void setMoneyText(double money) = 0;
    virtual void setSilverText(double silver) = 0;

    // The buy dialog: the item's id and the chosen price option (-1 for none).
    virtual void showOpenDialog(const entity::GameItemsEntity& item, const std::string& cdnUrl) = 0;
    virtual void removeOpenDialog() = 0;
    virtual int getGouMaiBiaoId() const = 0;
    virtual int getJiaGeIndex() const = 0;
    // The give dialog: also the receiver's name as typed.
    virtual void showZengSongDialog(const entity::GameItemsEntity& item,
                                    const std::string& cdnUrl) = 0;
    virtual void removeZengSongDialog() = 0;
    virtual std::string getZengSongName() const = 0;
    virtual int getZengSongBiaoId() const = 0;
    virtual int getZengSongJiaGeIndex() const = 0;
    // The card dialog: the card's id, the typed new name and the chosen option.
    virtual void showPropBuyDiaUI(const entity::PropItemsEntity& card,
                                  const std::string& cdnUrl) = 0;
    virtual void removePropBuyDiaUI() = 0;
    virtual int getPropBuyId() const = 0;
    virtual std::string getNewName() const = 0;
    virtual int getCardJiaGe() const = 0;

    virtual Control getXingBieQieHuanButtonPic() const = 0;
    virtual Control getLButtonPic() const = 0;
    virtual Control getRButtonPic() const = 0;
    // The go-to-page box's own go control.
    virtual Control getGoButtonPic() const = 0;
    // The buy and give dialogs' confirm and cancel controls.
    virtual Control getQueDing() const = 0;
    virtual Control getQuXiao() const = 0;
    virtual Control getZengSongQueDing() const = 0;
    virtual Control getZengSongQuXiao() const = 0;
};

// Builds the shop's screen with the figure catalogue holder.
using ShopScreenFactory =
    std::function<std::shared_ptr<ShopScreen>(std::shared_ptr<killrw::RenWuUtil>)>;

}  // namespace zado::ui::shop
