#pragma once

#include <array>
#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/GradeIconUI.h"
#include "zado/ui/table/ChairBGUI.h"
#include "zado/ui/table/GameChairIdUI.h"
#include "zado/ui/table/GameUserNameUI.h"
#include "zado/ui/table/LoadGameRenWuSBGUI.h"
#include "zado/ui/tablechat/BiaoQingUI.h"
#include "zado/ui/wardrobe/RenWuUI.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {

// One of the sixteen seats: the empty chair, or the player's background picture, figure, name,
// number, grade and the marks of the moment, with at most one action button. A tap on an action
// button sets the click flag and raises the button's event under the table screen's name for
// it, then counts as a plain tap on the tile; "overGameUserName" asks for the player's profile.
class YouXiRenWuUI : public platform::Sprite {
public:
    static constexpr const char* OVER_GAME_USER_NAME = "overGameUserName";
    static constexpr double kWidth = 174;
    static constexpr int kRoleCount = 5;

    // The six action buttons, all at one place.
    enum class ActionBtn { TouPiao, YanRen, ZevEdu, ZiSha, ZhaZhen, AnSha };
    static constexpr int kActionCount = 6;

    YouXiRenWuUI(int seat, std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                 const util::TableVariant::Traits& variant, platform::EventLoop& loop);
    std::string className() const override { return "YouXiRenWuUI"; }

    int getChairId() const { return seat_; }
    void setIsIchair(int ownSeat) { ownSeat_ = ownSeat; }
    void setCard(const std::string& card) { card_ = card; }
    const std::string& getCard() const { return card_; }
    void setUserNameText(const std::string& name, bool underline, const std::string& familyNickname,
                         const std::string& gmFlg = "0");
    std::string getUserNameText() const { return name_->getUserNameText(); }
    // Figure, pet, VIP mark and background picture of a seat figure string; the same string
    // again, or an empty one, changes nothing.
    void setRenWu(const std::string& cdnUrl, const std::string& renWuStr);
    const std::string& getRenWuStr() const { return renWuStr_; }
    void showGrade(int grade);
    // The occupied look.
    void removeChair();
    // The empty look.
    void showChair();
    // Back to an empty seat; the action buttons are left as they are.
    void initPic();
    void setXuanZeStatus(bool selected);
    bool getXuanZeStatus() const { return selected_; }
    void removeRenWuBG() { renWuBG_->removeLoader(); }
    // The dead look: skull, one play of the death animation, no figure.
    void showKuLou();
    int getSiWangFlg() const { return siWang_; }
    // The role icon of the stored card, playing from frame 1 or standing on its last frame.
    void showCard(bool animate);
    void playPkMC();
    void hidePkMC();
    void showLaBa();
    void removeLaBa();
    void showFangZhu() { fangZhu_->setVisible(true); }
    void removeFangZhu() { fangZhu_->setVisible(false); }
    void showKongZhenPic() { kongZhen_->setVisible(true); }
    void removeKongZhenPic() { kongZhen_->setVisible(false); }
    // An emote over the seat, with the figure off until it ends.
    void playBiaoQing(const std::string& cdnUrl, const std::string& biaoQing);
    void showBtn(ActionBtn btn);
    void removeBtn(ActionBtn btn);
    void removeAllBtn();
    bool getClickFlg() const { return clickFlg_; }
    void setClickFlg(bool flag) { clickFlg_ = flag; }
    // Raises "overGameUserName" while the seat shows a player's name.
    void viewRenWuDialog();
    const std::shared_ptr<GameUserNameUI>& getGameUserNameUI() const { return name_; }
    // No sit-down animation and no sit-down button: a tap on the empty chair is the request.
    void playSitDown() {}
    void showDianJiRuZuoBtn() {}
    void removeDianJiRuZuoBtn() {}

    // What the tile shows, for its owner's tests and the headless tree dump.
    const ChairBGUI& chairBG() const { return *chairBG_; }
    // The chair follows the table's day and night.
    void setNight(bool night) { chairBG_->setNight(night); }
    const LoadGameRenWuSBGUI& renWuBG() const { return *renWuBG_; }
    const tablechat::BiaoQingUI& biaoQing() const { return *biaoQing_; }
    const GameChairIdUI& chairIdText() const { return *chairId_; }
    bool showsFigure() const { return renWu_->parent() == this; }
    bool showsChairFrame() const { return chairFrame_->parent() == this; }
    bool showsOwnMarker() const { return ownMarker_->parent() == this; }
    bool showsChairId() const { return chairId_->parent() == this; }
    bool showsVip() const { return vip_->parent() == this; }
    bool showsSelectionFrame() const { return xuanZe_->visible(); }
    bool showsBtn(ActionBtn btn) const { return actionBtns_[index(btn)]->visible(); }
    const std::shared_ptr<platform::DisplayObject>& actionBtn(ActionBtn btn) const {
        return actionBtns_[index(btn)];
    }
    // The card whose role icon shows, or "" for none.
    std::string cardShown() const;
    const platform::MovieClip& roleIcon(int card) const { return *roleIcons_[card]; }
    const platform::MovieClip& pkClip() const { return *pk_; }
    const platform::MovieClip& deadClip() const { return *dead_; }
    const platform::MovieClip& laBaClip() const { return *laBa_; }
    bool showsKuLou() const { return kuLou_->visible(); }
    bool showsFangZhu() const { return fangZhu_->visible(); }
    bool showsKongZhen() const { return kongZhen_->visible(); }
    // The pet text the figure's pet holder was last given, "" when the pet was removed.
    const std::string& petText() const { return petText_; }

private:
    static std::size_t index(ActionBtn btn) { return static_cast<std::size_t>(btn); }
    bool isOwnSeat() const { return ownSeat_ == seat_; }
    void showRenWuBG(const std::string& cdnUrl, int bgId);
    void takeFigureOff();
    void showFigure();
    void hideRoleIcons();

    int seat_;
    bool voice_;
    std::string card_ = "-1";
    int ownSeat_ = -1;
    std::string renWuStr_;
    std::string petText_;
    bool selected_ = false;
    bool clickFlg_ = false;
    int siWang_ = 0;

    std::shared_ptr<ChairBGUI> chairBG_;
    std::shared_ptr<LoadGameRenWuSBGUI> renWuBG_;
    std::shared_ptr<platform::DisplayObject> renWuMask_;
    std::shared_ptr<wardrobe::RenWuUI> renWu_;
    std::shared_ptr<shell::GradeIconUI> grade_ = std::make_shared<shell::GradeIconUI>();
    std::shared_ptr<platform::DisplayObject> fangZhu_;
    std::shared_ptr<platform::DisplayObject> kongZhen_;
    std::shared_ptr<platform::MovieClip> pk_;
    std::shared_ptr<platform::DisplayObject> kuLou_;
    std::shared_ptr<platform::MovieClip> dead_;
    std::array<std::shared_ptr<platform::MovieClip>, kRoleCount> roleIcons_;
    std::shared_ptr<tablechat::BiaoQingUI> biaoQing_;
    std::shared_ptr<platform::MovieClip> laBa_;
    std::array<std::shared_ptr<platform::DisplayObject>, kActionCount> actionBtns_;
    std::shared_ptr<platform::DisplayObject> xuanZe_;
    std::shared_ptr<GameUserNameUI> name_ = std::make_shared<GameUserNameUI>();
    std::shared_ptr<platform::DisplayObject> chairFrame_;
    std::shared_ptr<platform::DisplayObject> ownMarker_;
    std::shared_ptr<GameChairIdUI> chairId_ = std::make_shared<GameChairIdUI>();
    std::shared_ptr<platform::DisplayObject> vip_;
    std::array<platform::Subscription, kActionCount> actionTaps_;
    platform::Subscription nameTap_;
    platform::Subscription biaoQingOver_;
};

}  // namespace zado::ui::table
