#pragma once

#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/shop/OpenDialogUI.h"
#include "zado/ui/shop/PropBuyDiaUI.h"
#include "zado/ui/shop/PropCellUI.h"
#include "zado/ui/shop/ShopScreen.h"
#include "zado/ui/shop/WuPinItemUI.h"
#include "zado/ui/shop/ZengSongDialogUI.h"
#include "zado/ui/wardrobe/ItemScreenParts.h"

namespace zado::ui::shop {

// The prop shop's screen: the category column and its sub-menu, a page of eight outfit or
// prop-card cells with the pressed highlight, the pager with its go-to-page box, the gender
// switch, the bean counters, the borrowed figure panel and the buy, give and prop-card
// dialogs, one open at a time. It lays the shop out and reports taps; the controller decides
// everything else. Every part is built once; a page only refills and places cells.
class DaoJuShangChengPane : public ShopScreen {
public:
    static constexpr double kGenderX = 544;
    static constexpr double kGenderY = 588;
    static constexpr wardrobe::ItemScreenParts::Column kColumn = {78, 4};
    // The sub-menu goes beneath the figure panel and the category column.
    static constexpr wardrobe::ItemScreenParts::MenuPlace kMenuPlace = {160, 165, 100, 16};

    DaoJuShangChengPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "DaoJuShangChengPane"; }

    void showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) override {
        parts_.showPlayerInfo(figure);
    }
    void showTypeSelBtn(std::string_view category) override;
    void removeAllTypeBtnPic() { parts_.removeAllTypeBtnPic(); }
    void showChildMenuUI(std::string_view group) override {
        parts_.showChildMenu(group, kMenuPlace);
    }
    void removeChildMenuUI() override { parts_.removeChildMenu(); }
    void setWuPinList(Goods goods, const std::string& cdnUrl) override;
    void removeFuZhuangList();
    void removePropUIList();
    int clickedIndex() const override { return clickedIndex_; }
    int getBiaoId(int index) const override;
    void showItemPressedBGPic(int index) override;
    std::string getShuoMing(int index) const override;
    void showWuPinShuoMingDiaUI(int index, std::string_view shuoMing) override;
    void removeWuPinShuoMingDiaUI(int index) override;
    int getBuyIndex() const override { return buyIndex_; }
    int getPropIdByIndex(int index) const override;

    void setPageValue(std::string_view text) override { parts_.pageCounter().setValue(text); }
    std::string getPageValue() const override { return parts_.goPageBox().getValue(); }
    void setMessage(std::string_view text) override;
    void setMoneyText(double money) override { parts_.setMoneyText(money); }
    void setSilverText(double silver) override { parts_.setSilverText(silver); }

    void showOpenDialog(const entity::GameItemsEntity& item, const std::string& cdnUrl) override;
    void removeOpenDialog() override { parts_.removeIfShown(*openDialog_); }
    int getGouMaiBiaoId() const override { return openDialog_->getBiaoId(); }
    int getJiaGeIndex() const override { return openDialog_->getJiaGeIndex(); }
    void showZengSongDialog(const entity::GameItemsEntity& item,
                            const std::string& cdnUrl) override;
    void removeZengSongDialog() override { parts_.removeIfShown(*zengSongDialog_); }
    std::string getZengSongName() const override { return zengSongDialog_->getUIText(); }
    int getZengSongBiaoId() const override { return zengSongDialog_->getBiaoId(); }
    int getZengSongJiaGeIndex() const override { return zengSongDialog_->getJiaGeIndex(); }
    void showPropBuyDiaUI(const entity::PropItemsEntity& card, const std::string& cdnUrl) override;
    void removePropBuyDiaUI() override { parts_.removeIfShown(*propBuyDialog_); }
    int getPropBuyId() const override { return propBuyDialog_->getBiaoId(); }
    std::string getNewName() const override { return propBuyDialog_->getNewName(); }
    int getCardJiaGe() const override { return propBuyDialog_->getJiaGeIndex(); }
    void removeAllDiaUI();

    Control getXingBieQieHuanButtonPic() const override { return gender_; }
    Control getLButtonPic() const override { return parts_.prev(); }
    Control getRButtonPic() const override { return parts_.next(); }
    Control getGoButtonPic() const override { return parts_.goPageBox().getGoButtonPic(); }
    Control getQueDing() const override { return openDialog_->getQueDingBtnPic(); }
    Control getQuXiao() const override { return openDialog_->getQuXiaoBtnPic(); }
    Control getZengSongQueDing() const override { return zengSongDialog_->getQueDingBtnPic(); }
    Control getZengSongQuXiao() const override { return zengSongDialog_->getQuXiaoBtnPic(); }

    const std::vector<std::shared_ptr<WuPinItemUI>>& getFuZhuangList() const {
        return fuZhuangList_;
    }
    const std::vector<std::shared_ptr<PropCellUI>>& getPropUIList() const { return propUIList_; }
    const OpenDialogUI& getOpenDialogUI() const { return *openDialog_; }
    const ZengSongDialogUI& zengSongDialog() const { return *zengSongDialog_; }
    const PropBuyDiaUI& propBuyDialog() const { return *propBuyDialog_; }
    const platform::DisplayObject& pressedHighlight() const { return *pressedHighlight_; }
    const wardrobe::ItemScreenParts& parts() const { return parts_; }

private:
    void addCells();
    void listenToOutfitCell(WuPinItemUI& cell);
    void listenToPropCell(PropCellUI& cell);
    // The cell's index taken as the clicked one, then the event raised.
    void raiseForCell(int index, const std::string& event);
    void centreOnBackground(platform::DisplayObject& dialog) const;
    // The cell of that slot, or none for an index out of range.
    template <typename Cell>
    static Cell* cellAt(const std::vector<std::shared_ptr<Cell>>& cells, int index);
    // Every cell emptied and taken off.
    template <typename Cell>
    void removeCells(const std::vector<std::shared_ptr<Cell>>& cells);

    platform::EventLoop& loop_;
    Control gender_;
    std::vector<std::shared_ptr<WuPinItemUI>> fuZhuangList_;
    std::vector<std::shared_ptr<PropCellUI>> propUIList_;
    Control pressedHighlight_;
    std::shared_ptr<OpenDialogUI> openDialog_ = std::make_shared<OpenDialogUI>(loop_);
    std::shared_ptr<ZengSongDialogUI> zengSongDialog_ = std::make_shared<ZengSongDialogUI>(loop_);
    std::shared_ptr<PropBuyDiaUI> propBuyDialog_ = std::make_shared<PropBuyDiaUI>(loop_);
    int clickedIndex_ = 0;
    int buyIndex_ = 0;
    // Last, so that its listeners go first.
    wardrobe::ItemScreenParts parts_;
};

}  // namespace zado::ui::shop
