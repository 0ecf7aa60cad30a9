/*
 * Gives the engine one object through which it drives a game table and reads the player's choices
 * back. Calls about seats, countdown, speaking controls, gifts and emotes use members held here,
 * while chat, role strip, menu and several dialogs are reached through the owned parts object,
 * which places its views in the same child list. Most forwarding methods are one line, so their
 * behaviour has to be looked up in the part they name. They dereference the parts pointer without
 * a test, so the parts must exist before the first such call. State goes in through setters and
 * show calls, and comes back through getters that read it from the view holding it.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/LoaderBigImages.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/table/GamePaneParts.h"
#include "zado/ui/table/PaiMaiCountTextUI.h"
#include "zado/ui/table/RenWuNameBtnUI.h"
#include "zado/ui/table/RenWuPopUI.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/ui/table/TableViews.h"
#include "zado/ui/table/TimeUI.h"
#include "zado/ui/table/YouXiRenWuUI.h"
#include "zado/ui/tablechat/MoFaOptionUI.h"
#include "zado/ui/tablechat/PresentOptionUI.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::table {

// The table screen: the sixteen seats with their overlays and name hit areas, the countdown,
// the voice variant's speaking and queue controls or the text variant's start button, the
// menu button, the day and night switch and the dialogs, all built once with the screen and
// afterwards only placed and taken off. It holds no game rule: the engine pushes state in,
// reads the player's choices back and hears taps as named events without data. The variant,
// the client type and the screen type are read once, when it is built. The chat side, the role
// strip, the menu and their dialogs are its hosted parts, placed among its own views.
class GamePane final : public TableScreen {
public:
    using View = std::shared_ptr<platform::DisplayObject>;
    // Sizes the three seat arrays, so valid seat numbers run from 0 to 15. Code that indexes those
    // arrays directly relies on this range.
    static constexpr int kSeatCount = 16;
    // Where the countdown goes in the child list when it opens, under the dialog layer.
    static constexpr std::size_t kTimePlace = 59;

    // The screen's clocks, downloads and decodes run on the loop. The room-chat panel's logs show
    // through the GPU chat holder; tests may go without one.
    // The gift picker asks the web service for its catalogue through the poster; a screen
    // without one has no gift picker, and its gift operations do nothing.
    GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
             const util::TableVariant::Traits& variant, platform::EventLoop& loop,
             std::shared_ptr<lobby::GameChatGpuPane> chatPane = nullptr,
             web::WebRequestPoster* poster = nullptr);
    std::string className() const override { return "GamePane"; }

    // --- Frame, day and night ---
    void setCDNUrl(const std::string& url) override { cdnUrl_ = url; }
    // Returns a reference to the stored string, so a later setCDNUrl changes what an earlier
    // caller still sees through it. Copy the result to keep the old address.
    const std::string& cdnUrl() const { return cdnUrl_; }
    void setGameRoomBG(int index) override;
    // Starts at 0, in step with the background, which the parts object also sets to 0 while it is
    // being built.
    int isNight() const { return isnight_; }
    // Opens the menu or closes it, and keeps the menu button above it.
    void clickGongNengMenuBtn();

    // --- Entering a table ---
    void setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                           const std::string& requestURL, int roomId) override;
    // Reads the text back from the label instead of a second stored copy, so the two cannot
    // differ. The label must have been built before this is called.
    std::string gameRoomText() const { return gameRoomText_->text(); }
    void initNewGameUI(int tableId) override;
    // Is -1 until a table number has been stored, so a caller can tell a fresh screen from one
    // that has entered a table.
    int tableId() const { return tableId_; }
    void initAllText(const std::string& requestURL) override;

    // --- Seats ---
    void setRenWuMessage(const std::string& cdnUrl, int renWuIndex, const std::string& userName,
                         const std::string& card, int siWang, const std::string& renWuStr,
                         int grade, const std::string& familyNickname, const std::string& gmFlg,
                         int isIchair) override;
    // Takes the same ten values in the same order as setRenWuMessage. A value added to one has to
    // be added to the other and to fillSeat, which carries the same set.
    void setRenWuMessageFirstSitDown(const std::string& cdnUrl, int renWuIndex,
                                     const std::string& userName, const std::string& card,
                                     int siWang, const std::string& renWuStr, int grade,
                                     const std::string& familyNickname, const std::string& gmFlg,
                                     int isIchair) override;
    void setInitRenWuByIndex(int renWuIndex) override;
    void setChairBG(int index) override;
    void removeRenWuChairByIndex(int renWuIndex) override;
    void removeRenWuBGUI(int renWuIndex) override;
    void showShenFen(const std::string& card) override;
    void setYouXiRenWuCard(int renWuIndex, const std::string& card) override;
    void showCard(int renWuIndex, bool mcFlg) override;
    void showAllCard(const std::string& card, bool mcFlg) override;
    void showLaBaByIndex(int renWuIndex) override;
    void removeAllLaba() override;
    void showFangZhuByIndex(int index) override;
    void removeAllFangZhu() override;
    void showPkMC(const std::string& pkPlayer) override;
    void hidePkMC(const std::string& pkPlayer) override;
    void showKongZhenPicByChairId(int chairId) override;
    void removeAllKongZhenPic() override;
    void playPresentMC(int renWuIndex, const std::string& cdnUrl, const std::string& presentId,
                       const std::string& movieafterplayopt) override;
    void removePresent(int renWuIndex) override;
    void removeAllPresent() override;
    void playBiaoQing(int renWuIndex, const std::string& cdnUrl,
                      const std::string& biaoQing) override;
    void setChairChatPopText(int chairId, const std::string& chatStr) override;
    void showAllDianJiRuZuoBtn();
    void removeAllDianJiRuZuoBtn();

    // --- Role action buttons and the chosen seat ---
    void showBtnByChairId(const std::string& shenFen, int chairId,
                          const std::string& pkPlayerChairId) override;
    void removeAllRenWuBtn() override;
    void removeZevEduPicAndSelPic() override;
    void removeZiShaPicAndSelPic() override;
    void removeYanRenPicAndSelPic() override;
    void removeZhaZhenPicAndSelPic() override;
    void removeAnShaPicAndSelPic() override;
    void removeTouPiaoPicAndSelPic() override;
    // The clip is a single view of the screen and not one per seat, so this needs no seat number.
    // It ends in the same call as removeLeftGameOptBtn, which means either name has the same
    // effect.
    void removeBaoFeiPicAndSelPic() override { removeLeftBaoFeiPic(); }
    void removeLeftGameOptBtn() { removeLeftBaoFeiPic(); }
    void removeLeftBaoFeiPic();
    void showLeftBaoFeiPic();
    int getClickRenWuChairId() const override;
    void setAllClickFlgFalse() override;
    int getXuanZheRenWuChairId() const override;
    // Starts at 0, which is also the number of the first seat, so the value alone does not tell
    // whether a player has been viewed yet.
    int getViewChairId() const override { return viewChairId_; }

    // --- Speaking and the microphone queue (voice) ---
    void showPaiMaiFaYanPic() override;
    void showPaiMaiCount(int place) override;
    void showJieShuPaiMaiPic() override;
    void showJieShuFaYanPic() override;
    void showDisPaiMaiFaYanPic() override;
    void removeFaYanBtn() override;
    void removeLeftDownBtn() override;
    void setGameSayUserNameText(const std::string& userName,
                                const std::string& familyNickname) override;
    void setGamePaiMaiNameText(const std::string& names) override;
    void clickPaiMaiInfoBtn() override;
    void showPlayerBigImages(const std::string& url) override;
    void removePlayerBigImages() override;
    void showVideoBGPic() override;
    void removeVideoBGPic();

    // --- Countdown ---
    void setTime(int totalTicks, int elapsedTicks) override;
    void showTime() override;
    void removeTime() override;

    // --- Start button (text) ---
    void showStartGameBtnPic() override;
    void showStartGameDisBtnPic() override;
    void removeStartGameBtn() override;
    // The usable and the disabled start button are two separate views, not two states of one,
    // which is why each has its own show and remove call.
    void removeStartGameDisableBtn() override;

    // --- Dialogs and the menu's panels ---
    void showMsgDiaUI(int type, const std::string& html) override;
    void removeMsgDiaUI() override;
    void showLaBaMsgDiaUI(const std::string& html) override;
    void removeLaBaMsgDiaUI() override;
    void showGameOverMsgDiaUI(const std::string& html) override;
    void removeGameOverMsgDiaUI();
    void removeAllDia();
    void showMoFaOptionUI(int grade) override;
    void removeMoFaOptionUI() override;
    void showFZKickDiaUI(int mode) override;
    void removeFZKickDiaUI() override;
    void showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                         const std::string& userName, int win, int lose, const std::string& dengJi,
                         const std::string& familyNickname, const std::string& spouseName) override;
    void removeDialogRenWu();

    // --- Controls built here ---
    Control getPaiMaiFaYanPic() override { return paiMaiFaYanPic_; }
    // Hands back the stored pointer as it is, like its neighbours. These members have no initial
    // value, so a control that the build steps did not create comes back empty and the caller has
    // to allow for that.
    Control getJieShuFaYanPic() override { return jieShuFaYanPic_; }
    Control getJieShuPaiMaiBtnPic() override { return jieShuPaiMaiBtnPic_; }
    Control getMagicBtn() override { return magicBtn_; }
    Control getPresentBtnPic() override { return presentBtnPic_; }

    // --- Chat, role strip, menu and dialogs: forwarded to the hosted parts ---
    GamePaneParts& parts() { return *parts_; }
    // The bar belongs to the microphone panel among the hosted parts, so the value goes there
    // unchanged and nothing is kept on this screen.
    void setProgBarValue(int value) override { parts_->micPanel()->setProgBarValue(value); }
    // One menu method serves both refresh states: 0 is passed here and 1 from showRefreshDisBtn.
    // The argument picks a state and is not an on switch, so passing 1 to mean "enabled" would
    // give the opposite button.
    void showRefreshBtn() override { parts_->menu()->showRefreshBtn(0); }
    void showRefreshDisBtn() override { parts_->menu()->showRefreshBtn(1); }
    void showQieMaiPic() override { parts_->menu()->showQieMaiBtn(); }
    // The interface and the menu use different words for one state. SelPic here, DisabledPic for
    // the magic button and SelPic for the owner's kick each call the menu method with Unable in
    // its name.
    void showQieMaiSelPic() override { parts_->menu()->showQieMaiUnableBtn(); }
    void showKickPlayerPic() override;
    void showKickPlayerUnableBtn() override { parts_->menu()->showKickPlayerUnableBtn(); }
    void showMoFaPic() override { parts_->menu()->showMoFaBtn(); }
    void showMoFaDisabledPic() override { parts_->menu()->showMoFaUnableBtn(); }
    void showFangZhuKickPic() override;
    void showFangZhuKickSelPic() override { parts_->menu()->showFangZhuKickUnableBtn(); }
    void showBgMusic(bool on) override { parts_->menu()->showBgMusic(on); }
    void removeAllShenFen() override { parts_->removeAllShenFen(); }
    void showShenFenPaiTextUIByTableId(int tableId) override {
        parts_->showShenFenPaiTextUIByTableId(tableId);
    }
    void addChatText(const std::string& html) override { parts_->chat().addChatText(html); }
    void addTeamChatText(const std::string& html) override { parts_->chat().addTeamChatText(html); }
    void addChaShaTeamChatText(const std::string& text) override {
        parts_->chat().addChaShaTeamChatText(text);
    }
    void addSystemTeamChatText(const std::string& text) override {
        parts_->chat().addSystemTeamChatText(text);
    }
    void addFaGuanChatText(const std::string& text) override {
        parts_->chat().addFaGuanChatText(text);
    }
    void addLaBaMsgText(const std::string& html) override { parts_->chat().addLaBaMsgText(html); }
    void addNoReadTeamChatCount() override { parts_->chat().addNoReadTeamChatCount(); }
    // The interface hands over only the address, and the table number is added from tableId_. That
    // number must therefore be stored before this call, or the chat side is started with -1.
    void initChatText(const std::string& requestURL) override {
        parts_->chat().initChatText(requestURL, tableId_);
    }
    // The player's team changes nothing on the screen.
    void showTeamChatTitleById(int) override {}
    std::string getChatText() const override { return parts_->chat().getChatText(); }
    std::string getTextRoomChat() const override { return parts_->chat().getTextRoomChat(); }
    int getChatType() const override { return parts_->chat().getChatType(); }
    void setChatType(int chatType) override { parts_->chat().setChatType(chatType); }
    void initInputChatText() override { parts_->chat().initInputChatText(); }
    void showLiShiJiLu(int chatType) override { parts_->chat().showLiShiJiLu(chatType); }
    void showTeamMsg(int chatType) override { parts_->chat().showTeamMsg(chatType); }
    void showLaBaMsg() override { parts_->chat().showLaBaMsg(); }
    void showYouXiJinChengMsg() override { parts_->chat().showYouXiJinChengMsg(); }
    // The first three counts change names on the way: JingCha goes to setJNumText, ShaShou to
    // setSNumText and PingMin to setMNumText. The counts after them keep one name on both sides.
    // All are passed as text, so an empty string is a legal value.
    void setJingChaNumText(const std::string& count) override {
        parts_->roleStrip()->setJNumText(count);
    }
    void setShaShouNumText(const std::string& count) override {
        parts_->roleStrip()->setSNumText(count);
    }
    void setPingMinNumText(const std::string& count) override {
        parts_->roleStrip()->setMNumText(count);
    }
    void setYNumText(const std::string& count) override { parts_->roleStrip()->setYNumText(count); }
    void setJJNumText(const std::string& count) override {
        parts_->roleStrip()->setJJNumText(count);
    }
    void setSLLRNumText(const std::string& count) override {
        parts_->roleStrip()->setSLLRNumText(count);
    }
    void setHHDNumText(const std::string& count) override {
        parts_->roleStrip()->setHHDNumText(count);
    }
    void setTSNumText(const std::string& count) override {
        parts_->roleStrip()->setTSNumText(count);
    }
    void setEMNumText(const std::string& count) override {
        parts_->roleStrip()->setEMNumText(count);
    }
    void clearSFNumText() override { parts_->clearSFNumText(); }
    void showDialogPic(int uid, const std::string& url) override {
        parts_->profile()->showDialogPic(uid, url);
    }
    void showKickRequestForm(const std::string& kickUserId, const std::string& text) override {
        parts_->showKickRequestForm(kickUserId, text);
    }
    // Takes the form off the screen without giving up the object. The parts keep it, and the next
    // showKickRequestForm fills the same form again.
    void removeKickRequestForm() override { TableViews::takeOff(parts_->kickRequest()); }
    // Reads back the id that showKickRequestForm stored in the form, so the engine need not
    // remember it between showing the request and hearing the tap. A newer request overwrites it.
    std::string getKickUserId() const override { return parts_->kickRequest()->getKickUserId(); }
    void showUserProposeNotice(const std::string& userName) override {
        parts_->showUserProposeNotice(userName);
    }
    // The agreement is raised as an event with no data, so a listener asks here whose proposal was
    // accepted. The name stays readable then, because the form is only detached before the event
    // and its object lives on.
    std::string getProposeUsername() const override {
        return parts_->proposal()->getProposeUsername();
    }
    // The two lists arrive in different shapes: the players as separate strings, the spectators as
    // one string that is passed on without being split here.
    void setFZKickList(const std::vector<std::string>& kickList,
                       const std::string& spectators) override {
        parts_->kickDialog()->setFZKickList(kickList, spectators);
    }
    void setPangGuanZheList(const std::string& names) override {
        parts_->setPangGuanZheList(names);
    }
    // The kick dialog's confirm events are passed on by name only, so a listener has to fetch the
    // chosen name here while handling them.
    std::string getFZKickSelectName() const override {
        return parts_->kickDialog()->getFZKickSelectName();
    }
    // From here down the getters hand out the hosted parts' own controls and not copies. A
    // listener put on one stays attached to that very object, so a part that replaced its button
    // later would leave the listener on the old one.
    Control getTuiChuGameBtn() override { return parts_->menu()->getTuiChuGameBtn(); }
    Control getTableChatBtn() override { return parts_->chat().getTableChatBtn(); }
    InputField getInputChat() override { return parts_->chat().getInputChat(); }
    Control getXiaoLaBaBtn() override { return parts_->chat().getXiaoLaBaBtn(); }
    // The night panel has its own button, input field and XiaoLaBa control next to the day ones.
    // Code that listens to or reads the day set has to treat the night set as well, or it works
    // for only half of the game.
    Control getNightTableChatBtn() override { return parts_->chat().getNightTableChatBtn(); }
    InputField getNightInputChat() override { return parts_->chat().getNightInputChat(); }
    Control getNightXiaoLaBaBtn() override { return parts_->chat().getNightXiaoLaBaBtn(); }
    Control getRoomChatBtn() override { return parts_->chat().getRoomChatBtn(); }
    Control getRoomLabaBtn() override { return parts_->chat().getRoomLabaBtn(); }
    Control getDaLaBaBtn() override { return parts_->chat().getDaLaBaBtn(); }
    Control getLiShiJiLuBtn() override { return parts_->chat().getLiShiJiLuBtn(); }
    Control getLaBaMsgBtnPic() override { return parts_->chat().getLaBaMsgBtnPic(); }
    Control getTeamMsgBtn() override { return parts_->chat().getTeamMsgBtn(); }
    Control getYouXiJinChengMsgBtn() override { return parts_->chat().getYouXiJinChengMsgBtn(); }
    Control getMoFaPic() override { return parts_->menu()->getMoFaBtn(); }
    Control getKickPlayerPic() override { return parts_->menu()->getKickPlayerBtn(); }
    Control getFangZhuKickPic() override { return parts_->menu()->getFangZhuKickBtn(); }
    Control getRefreshBtn() override { return parts_->menu()->getRefreshBtn(); }
    Control getMaiXuBtn() override { return parts_->micPanel()->getMaiXuBtn(); }
    // The parts put no tap listener of their own on this form's two buttons, unlike the
    // proposal's, so the answer is left to whoever takes these controls.
    Control getKickAgreeBtn() override { return parts_->kickRequest()->getAgreeBtn(); }
    Control getKickNOAgreeBtn() override { return parts_->kickRequest()->getNoAgreeBtn(); }

    // --- The gift picker and the magic emotes ---
    void showPresentOptionUI(const std::string& webUrl, const std::string& sendUserName,
                             int chairId, const std::string& userName, int hong) override;
    void removePresentOptionEvent() override;
    void showViewPresentAccepterUI(const std::vector<std::string>& list) override;
    std::string getAccepterName() const override;
    // Gives the same result as getSelNumber. Both exist because the interface asks under two
    // names, so a change in how the seat is found belongs in getSelNumber alone.
    std::string getAccepterNumber() const override { return getSelNumber(); }
    void setAccepterText(const std::string& name, const std::string& seat) override;
    void removeViewPresentAccepterUI() override;
    int getPresentId() const override;
    // Returns the seat as text, as setAccepterText also takes it, and not as the int that the seat
    // calls use. A caller that goes on to address a seat has to convert it.
    std::string getSelNumber() const override;
    Control getPresentZengSongBtn() override;
    // The emote chooser is created by its member initialiser, so these forwards need no null test.
    // The gift picker can be absent, which is why its operations are not written as plain forwards
    // here.
    void setMoFaOptMessage() override { moFaOptionUI_->setOptMessage(); }
    // One getter for each emote control, grouped by name prefix: nine MoFa, then five each of
    // YueLiang, TaiYang and ZhenTan, 24 in all. Each overrides a method of the interface, so a new
    // emote needs an entry there, here and in the chooser.
    Control getMoFaGanTan() override { return moFaOptionUI_->getMoFaGanTan(); }
    Control getMoFaJiuMing() override { return moFaOptionUI_->getMoFaJiuMing(); }
    Control getMoFaKongHe() override { return moFaOptionUI_->getMoFaKongHe(); }
    Control getMoFaLiYou() override { return moFaOptionUI_->getMoFaLiYou(); }
    Control getMoFaQinPei() override { return moFaOptionUI_->getMoFaQinPei(); }
    Control getMoFaQuanShuo() override { return moFaOptionUI_->getMoFaQuanShuo(); }
    Control getMoFaTanBai() override { return moFaOptionUI_->getMoFaTanBai(); }
    Control getMoFaTiaoJing() override { return moFaOptionUI_->getMoFaTiaoJing(); }
    Control getMoFaYingXiong() override { return moFaOptionUI_->getMoFaYingXiong(); }
    Control getYueLiangChangGe() override { return moFaOptionUI_->getYueLiangChangGe(); }
    Control getYueLiangDanTiao() override { return moFaOptionUI_->getYueLiangDanTiao(); }
    Control getYueLiangDaoMei() override { return moFaOptionUI_->getYueLiangDaoMei(); }
    Control getYueLiangJianXiao() override { return moFaOptionUI_->getYueLiangJianXiao(); }
    Control getYueLiangShuiJiao() override { return moFaOptionUI_->getYueLiangShuiJiao(); }
    Control getTaiYangDaKu() override { return moFaOptionUI_->getTaiYangDaKu(); }
    Control getTaiYangDaXiao() override { return moFaOptionUI_->getTaiYangDaXiao(); }
    Control getTaiYangDingZhu() override { return moFaOptionUI_->getTaiYangDingZhu(); }
    Control getTaiYangFaNu() override { return moFaOptionUI_->getTaiYangFaNu(); }
    Control getTaiYangGanBei() override { return moFaOptionUI_->getTaiYangGanBei(); }
    Control getZhenTanChiFan() override { return moFaOptionUI_->getZhenTanChiFan(); }
    Control getZhenTanChongBai() override { return moFaOptionUI_->getZhenTanChongBai(); }
    Control getZhenTanChuHan() override { return moFaOptionUI_->getZhenTanChuHan(); }
    Control getZhenTanHaiXiu() override { return moFaOptionUI_->getZhenTanHaiXiu(); }
    Control getZhenTanJingYa() override { return moFaOptionUI_->getZhenTanJingYa(); }

    // What the screen shows, for its tests and the headless tree dump.
    const YouXiRenWuUI& seat(int i) const { return *renWuList_[i]; }
    // Indexes the array without a range check, as do seat, seatOverlay and nameBtn, so i must lie
    // between 0 and 15. Where the number comes from outside, tileAt is the one that answers
    // nullptr instead.
    const std::shared_ptr<YouXiRenWuUI>& seatTile(int i) const { return renWuList_[i]; }
    const RenWuPopUI& seatOverlay(int i) const { return *renWuPopList_[i]; }
    const std::shared_ptr<RenWuNameBtnUI>& nameBtn(int i) const { return renWuNameBtnList_[i]; }
    const std::shared_ptr<TimeUI>& timeUI() const { return timeUI_; }
    const std::shared_ptr<platform::MovieClip>& leftBaoFeiPic() const { return leftBaoFeiPic_; }
    const std::shared_ptr<platform::DisplayObject>& menuBtn() const { return menuBtn_; }
    // Returned by value on purpose: the part's own pointer type is converted to the base type, and
    // a reference would be bound to that temporary and dangle once the call returned.
    std::shared_ptr<platform::DisplayObject> menu() const { return parts_->menu(); }
    std::shared_ptr<platform::DisplayObject> nightPanel() const {
        return parts_->chat().nightPanel();
    }
    // The names differ between the two sides: shenFenIcon is the parts' roleIcon, shenFenText
    // their roleName and shenFenPai their roleStrip.
    std::shared_ptr<platform::DisplayObject> shenFenIcon() const { return parts_->roleIcon(); }
    std::shared_ptr<platform::DisplayObject> shenFenText() const { return parts_->roleName(); }
    // This dialog and the one from laBaMsgDia are held by the screen itself, while the game-over
    // dialog comes from the parts. Code that closes dialogs therefore has to reach both places.
    const std::shared_ptr<shell::ConfirmForm>& msgDia() const { return msgDiaUI_; }
    const std::shared_ptr<shell::ConfirmForm>& laBaMsgDia() const { return laBaMsgDiaUI_; }
    std::shared_ptr<platform::DisplayObject> gameOverDia() const { return parts_->gameOver(); }
    // The same object as moFaChooser returns, here as a base pointer that can be compared with
    // entries of the child list.
    View moFaOption() const { return moFaOptionUI_; }
    const tablechat::MoFaOptionUI& moFaChooser() const { return *moFaOptionUI_; }
    // nullptr on a screen built without a poster.
    const std::shared_ptr<tablechat::PresentOptionUI>& presentOption() const {
        return presentOptionUI_;
    }
    // Another set of differing names: fzKickDia is the parts' kickDialog, paiMaiInfo their
    // queueList and xingXiangDialog their profile.
    std::shared_ptr<platform::DisplayObject> fzKickDia() const { return parts_->kickDialog(); }
    std::shared_ptr<platform::DisplayObject> paiMaiInfo() const { return parts_->queueList(); }
    std::shared_ptr<platform::DisplayObject> xingXiangDialog() const { return parts_->profile(); }
    const std::shared_ptr<platform::DisplayObject>& faYanZhongPic() const { return faYanZhongPic_; }
    const std::shared_ptr<platform::DisplayObject>& paiMaiFaYanBtnDisPic() const {
        return paiMaiFaYanBtnDisPic_;
    }
    const std::shared_ptr<PaiMaiCountTextUI>& paiMaiCountText() const { return paiMaiCountTextUI_; }
    const std::shared_ptr<platform::TextField>& sayUserNameText() const {
        return gameSayUserNameUI_;
    }
    const std::shared_ptr<platform::TextField>& paiMaiNameText() const { return gamePaiMaiNameUI_; }
    const std::shared_ptr<platform::DisplayObject>& videoBGPic() const { return videoBGPic_; }
    const std::shared_ptr<shell::LoaderBigImages>& bigImages() const { return loaderBigImages_; }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& startGameBtn() const {
        return textStartGameBtn_;
    }
    const std::shared_ptr<platform::DisplayObject>& startGameDisBtn() const {
        return textStartGameDisableBtn_;
    }
    std::shared_ptr<platform::DisplayObject> shenFenPai() const { return parts_->roleStrip(); }

private:
    // The build steps add to one shared child list, and kTimePlace is a fixed index into it.
    // Adding, dropping or reordering a view below that index shifts which views the countdown
    // covers, so the constant has to be checked along with any such change.
    void buildSeats(const util::TableVariant::Traits& variant);
    void buildChatAndDialogs();
    void buildGameControls();
    void buildVoiceBand();
    void buildTextBand();
    void buildChatPanels();
    void buildOwnRoleAndPickers();
    // With a null poster presentOptionUI_ stays empty, so code that uses the picker has to test
    // the pointer first.
    void buildGiftPicker(web::WebRequestPoster* poster);
    void initDiaUI();

    // The seat tile, or nullptr for a number outside 0 to 15.
    YouXiRenWuUI* tileAt(int seat) const;
    // Carries the ten values of setRenWuMessage with the first two swapped: the seat number comes
    // before the address here. The callers have to reorder them when passing them on.
    void fillSeat(int renWuIndex, const std::string& cdnUrl, const std::string& userName,
                  const std::string& card, int siWang, const std::string& renWuStr, int grade,
                  const std::string& familyNickname, const std::string& gmFlg, int isIchair);
    // The step is a pointer to a tile method without arguments or result. An action that needs a
    // value, such as which button to remove, does not fit this form and has removeBtnEverywhere
    // instead.
    void forEachTile(void (YouXiRenWuUI::*step)());
    void removeBtnEverywhere(YouXiRenWuUI::ActionBtn btn);
    // Takes the list of seats as one string plus the tile method to run. The showing and the
    // hiding call receive the same kind of string, so one reading of it can serve both with a
    // different step.
    void walkPkList(const std::string& pkPlayer, void (YouXiRenWuUI::*step)());
    void clickRenWu(int seat, const platform::TouchEvent& event);
    // Avoid-kick and wedding tables of the variant's catalogue, where nobody is kicked.
    bool isKickFreeTable() const;
    void viewRenWuDialog(int seat);
    void clickMsgQDBtnPic();
    // Four bools in a row, so the compiler does not notice two that are swapped: the order is
    // speaking, join, leave, disabled. A caller states the whole set each time, including the
    // buttons that are to be off.
    void setQueueButtons(bool speaking, bool join, bool leave, bool disabled);
    // Raises a named event for the engine; a failure while raising is dropped.
    void raise(std::string_view event);
    void place(const View& view, double x, double y);
    void insertMenuDialog(const View& dialog);
    void initEntryRenWuList();

    // Held by reference and not owned, so the loop has to outlive the screen.
    platform::EventLoop& loop_;
    bool voice_;
    util::TableVariant::Catalogue catalogue_;
    std::string clientType_;
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    std::string cdnUrl_;
    int tableId_ = -1;
    // Starts at -1, outside the seat range, so that no seat counts as chosen on a fresh screen.
    int choseChairId_ = -1;
    int viewChairId_ = 0;
    int isnight_ = 0;

    // The three seat arrays start out with empty pointers. The accessors that return references
    // dereference them, so they may be called only after the seats have been built.
    std::array<std::shared_ptr<YouXiRenWuUI>, kSeatCount> renWuList_;
    std::array<std::shared_ptr<RenWuPopUI>, kSeatCount> renWuPopList_;
    std::array<std::shared_ptr<RenWuNameBtnUI>, kSeatCount> renWuNameBtnList_;
    std::shared_ptr<tablechat::MoFaOptionUI> moFaOptionUI_ =
        std::make_shared<tablechat::MoFaOptionUI>();
    std::shared_ptr<TimeUI> timeUI_ = std::make_shared<TimeUI>();
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> magicBtn_;
    // These pointers keep a control alive while it is off the screen. That lets it be placed again
    // without being rebuilt, with the listeners attached to it still in place.
    View menuBtn_;
    View paiMaiFaYanPic_;
    View jieShuPaiMaiBtnPic_;
    View jieShuFaYanPic_;
    View paiMaiFaYanBtnDisPic_;
    View presentBtnPic_;
    View videoBGPic_;
    std::shared_ptr<shell::LoaderBigImages> loaderBigImages_;
    View faYanZhongPic_;
    std::shared_ptr<platform::TextField> gameSayUserNameUI_;
    // Created together with the screen object, like the countdown and the emote chooser, so it is
    // never empty, whatever the variant builds.
    std::shared_ptr<PaiMaiCountTextUI> paiMaiCountTextUI_ = std::make_shared<PaiMaiCountTextUI>();
    std::shared_ptr<platform::TextField> gamePaiMaiNameUI_;
    View textStartGameBGPic_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> textStartGameBtn_;
    View textStartGameDisableBtn_;
    std::shared_ptr<platform::TextField> gameRoomText_;
    std::shared_ptr<platform::MovieClip> leftBaoFeiPic_;
    // Empty on a screen without a poster, unlike the emote chooser, which always exists.
    std::shared_ptr<tablechat::PresentOptionUI> presentOptionUI_;
    std::shared_ptr<shell::ConfirmForm> msgDiaUI_;
    std::shared_ptr<shell::ConfirmForm> laBaMsgDiaUI_;

    // Built first: the screen places their views among its own.
    std::unique_ptr<GamePaneParts> parts_;
    // Declared last, so it is destroyed first. The subscriptions end while the parts and the views
    // their callbacks may reach still exist, so new members that callbacks use belong above this
    // line.
    std::vector<platform::Subscription> listeners_;
};

}  // namespace zado::ui::table
