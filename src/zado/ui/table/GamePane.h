#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/LoaderBigImages.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/ui/table/RenWuNameBtnUI.h"
#include "zado/ui/table/RenWuPopUI.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/ui/table/TimeUI.h"
#include "zado/ui/table/YouXiRenWuUI.h"

namespace zado::ui::table {

// The table screen: the sixteen seats with their overlays and name hit areas, the countdown,
// the voice variant's speaking and queue controls or the text variant's start button, the
// menu button, the day and night switch and the dialogs, all built once with the screen and
// afterwards only placed and taken off. It holds no game rule: the engine pushes state in,
// reads the player's choices back and hears taps as named events without data. The variant,
// the client type and the screen type are read once, when it is built.
class GamePane final : public TableScreen {
public:
    static constexpr int kSeatCount = 16;
    // Where the countdown and the menu's dialogs go in the child list when they open.
    static constexpr std::size_t kTimePlace = 59;
    static constexpr std::size_t kMenuDialogPlace = 60;

    explicit GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    std::string className() const override { return "GamePane"; }

    // --- Frame, day and night ---
    void setCDNUrl(const std::string& url) override { cdnUrl_ = url; }
    const std::string& cdnUrl() const { return cdnUrl_; }
    void setGameRoomBG(int index) override;
    int isNight() const { return isnight_; }
    // Opens the menu or closes it, and keeps the menu button above it.
    void clickGongNengMenuBtn();

    // --- Entering a table ---
    void setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                           const std::string& requestURL, int roomId) override;
    std::string gameRoomText() const { return gameRoomText_->text(); }
    void initNewGameUI(int tableId) override;
    int tableId() const { return tableId_; }
    void initAllText(const std::string& requestURL) override;

    // --- Seats ---
    void setRenWuMessage(const std::string& cdnUrl, int renWuIndex, const std::string& userName,
                         const std::string& card, int siWang, const std::string& renWuStr,
                         int grade, const std::string& familyNickname, const std::string& gmFlg,
                         int isIchair) override;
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
    void removeBaoFeiPicAndSelPic() override { removeLeftBaoFeiPic(); }
    void removeLeftGameOptBtn() { removeLeftBaoFeiPic(); }
    void removeLeftBaoFeiPic();
    void showLeftBaoFeiPic();
    int getClickRenWuChairId() const override;
    void setAllClickFlgFalse() override;
    int getXuanZheRenWuChairId() const override;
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
    void showTime(int totalTicks) override;
    void removeTime() override;

    // --- Start button (text) ---
    void showStartGameBtnPic() override;
    void showStartGameDisBtnPic() override;
    void removeStartGameBtn() override;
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

    // --- Chat kind ---
    int getChatType() const override { return chatType_; }
    void setChatType(int chatType) override { chatType_ = chatType; }

    // --- Controls built here ---
    Control getPaiMaiFaYanPic() override { return paiMaiFaYanPic_; }
    Control getJieShuFaYanPic() override { return jieShuFaYanPic_; }
    Control getJieShuPaiMaiBtnPic() override { return jieShuPaiMaiBtnPic_; }
    Control getMagicBtn() override { return magicBtn_; }
    Control getPresentBtnPic() override { return presentBtnPic_; }

    // --- Views of the chat panels, role strip, menu and dialogs, which come with those views ---
    void removeAllShenFen() override {}
    void showShenFenPaiTextUIByTableId(int) override {}
    void setProgBarValue(int) override {}
    void showRefreshBtn() override {}
    void showRefreshDisBtn() override {}
    void showQieMaiPic() override {}
    void showQieMaiSelPic() override {}
    void showKickPlayerPic() override {}
    void showKickPlayerUnableBtn() override {}
    void showMoFaPic() override {}
    void showMoFaDisabledPic() override {}
    void showFangZhuKickPic() override {}
    void showFangZhuKickSelPic() override {}
    void showBgMusic(bool) override {}
    void addChatText(const std::string&) override {}
    void addTeamChatText(const std::string&) override {}
    void addChaShaTeamChatText(const std::string&) override {}
    void addSystemTeamChatText(const std::string&) override {}
    void addFaGuanChatText(const std::string&) override {}
    void addLaBaMsgText(const std::string&) override {}
    void addNoReadTeamChatCount() override {}
    void initChatText(const std::string&) override {}
    void showTeamChatTitleById(int) override {}
    std::string getChatText() const override { return {}; }
    std::string getTextRoomChat() const override { return {}; }
    void initInputChatText() override {}
    void showLiShiJiLu(int) override {}
    void showTeamMsg(int) override {}
    void showLaBaMsg() override {}
    void showYouXiJinChengMsg() override {}
    void setJingChaNumText(const std::string&) override {}
    void setShaShouNumText(const std::string&) override {}
    void setPingMinNumText(const std::string&) override {}
    void setYNumText(const std::string&) override {}
    void setJJNumText(const std::string&) override {}
    void setSLLRNumText(const std::string&) override {}
    void setHHDNumText(const std::string&) override {}
    void setTSNumText(const std::string&) override {}
    void setEMNumText(const std::string&) override {}
    void clearSFNumText() override {}
    void showPresentOptionUI(const std::string&, const std::string&, int, const std::string&,
                             int) override {}
    void removePresentOptionEvent() override {}
    void showViewPresentAccepterUI(const std::vector<std::string>&) override {}
    std::string getAccepterName() const override { return {}; }
    std::string getAccepterNumber() const override { return {}; }
    void setAccepterText(const std::string&, const std::string&) override {}
    void removeViewPresentAccepterUI() override {}
    int getPresentId() const override { return 0; }
    std::string getSelNumber() const override { return {}; }
    void setMoFaOptMessage() override {}
    void showDialogPic(int, const std::string&) override {}
    void showKickRequestForm(const std::string&, const std::string&) override {}
    void removeKickRequestForm() override {}
    std::string getKickUserId() const override { return {}; }
    void showUserProposeNotice(const std::string&) override {}
    std::string getProposeUsername() const override { return {}; }
    void setFZKickList(const std::vector<std::string>&, const std::string&) override {}
    void setPangGuanZheList(const std::string&) override {}
    std::string getFZKickSelectName() const override { return {}; }
    Control getTuiChuGameBtn() override { return nullptr; }
    Control getTableChatBtn() override { return nullptr; }
    InputField getInputChat() override { return nullptr; }
    Control getXiaoLaBaBtn() override { return nullptr; }
    Control getNightTableChatBtn() override { return nullptr; }
    InputField getNightInputChat() override { return nullptr; }
    Control getNightXiaoLaBaBtn() override { return nullptr; }
    Control getRoomChatBtn() override { return nullptr; }
    Control getRoomLabaBtn() override { return nullptr; }
    Control getDaLaBaBtn() override { return nullptr; }
    Control getLiShiJiLuBtn() override { return nullptr; }
    Control getLaBaMsgBtnPic() override { return nullptr; }
    Control getTeamMsgBtn() override { return nullptr; }
    Control getYouXiJinChengMsgBtn() override { return nullptr; }
    Control getMoFaPic() override { return nullptr; }
    Control getKickPlayerPic() override { return nullptr; }
    Control getFangZhuKickPic() override { return nullptr; }
    Control getRefreshBtn() override { return nullptr; }
    Control getMaiXuBtn() override { return nullptr; }
    Control getPresentZengSongBtn() override { return nullptr; }
    Control getKickAgreeBtn() override { return nullptr; }
    Control getKickNOAgreeBtn() override { return nullptr; }
    Control getMoFaGanTan() override { return nullptr; }
    Control getMoFaJiuMing() override { return nullptr; }
    Control getMoFaKongHe() override { return nullptr; }
    Control getMoFaLiYou() override { return nullptr; }
    Control getMoFaQinPei() override { return nullptr; }
    Control getMoFaQuanShuo() override { return nullptr; }
    Control getMoFaTanBai() override { return nullptr; }
    Control getMoFaTiaoJing() override { return nullptr; }
    Control getMoFaYingXiong() override { return nullptr; }
    Control getYueLiangChangGe() override { return nullptr; }
    Control getYueLiangDanTiao() override { return nullptr; }
    Control getYueLiangDaoMei() override { return nullptr; }
    Control getYueLiangJianXiao() override { return nullptr; }
    Control getYueLiangShuiJiao() override { return nullptr; }
    Control getTaiYangDaKu() override { return nullptr; }
    Control getTaiYangDaXiao() override { return nullptr; }
    Control getTaiYangDingZhu() override { return nullptr; }
    Control getTaiYangFaNu() override { return nullptr; }
    Control getTaiYangGanBei() override { return nullptr; }
    Control getZhenTanChiFan() override { return nullptr; }
    Control getZhenTanChongBai() override { return nullptr; }
    Control getZhenTanChuHan() override { return nullptr; }
    Control getZhenTanHaiXiu() override { return nullptr; }
    Control getZhenTanJingYa() override { return nullptr; }

    // What the screen shows, for its tests and the headless tree dump.
    const YouXiRenWuUI& seat(int i) const { return *renWuList_[i]; }
    const std::shared_ptr<YouXiRenWuUI>& seatTile(int i) const { return renWuList_[i]; }
    const RenWuPopUI& seatOverlay(int i) const { return *renWuPopList_[i]; }
    const std::shared_ptr<RenWuNameBtnUI>& nameBtn(int i) const { return renWuNameBtnList_[i]; }
    const std::shared_ptr<TimeUI>& timeUI() const { return timeUI_; }
    const std::shared_ptr<platform::MovieClip>& leftBaoFeiPic() const { return leftBaoFeiPic_; }
    const std::shared_ptr<platform::DisplayObject>& menuBtn() const { return menuBtn_; }
    const std::shared_ptr<platform::DisplayObject>& menu() const { return gameBtnMenuUI_; }
    const std::shared_ptr<platform::DisplayObject>& nightPanel() const { return nightChatUI_; }
    const std::shared_ptr<platform::DisplayObject>& shenFenIcon() const { return shenFenUI_; }
    const std::shared_ptr<platform::DisplayObject>& shenFenText() const {
        return roomShenFenTextUI_;
    }
    const std::shared_ptr<shell::ConfirmForm>& msgDia() const { return msgDiaUI_; }
    const std::shared_ptr<shell::ConfirmForm>& laBaMsgDia() const { return laBaMsgDiaUI_; }
    const std::shared_ptr<platform::DisplayObject>& gameOverDia() const {
        return gameOverMsgDiaUI_;
    }
    const std::shared_ptr<platform::DisplayObject>& moFaOption() const { return moFaOptionUI_; }
    const std::shared_ptr<platform::DisplayObject>& fzKickDia() const { return fzKickDiaUI_; }
    const std::shared_ptr<platform::DisplayObject>& paiMaiInfo() const { return paiMaiInfoUI_; }
    const std::shared_ptr<platform::DisplayObject>& xingXiangDialog() const {
        return xingXiangDialogUI_;
    }
    const std::shared_ptr<platform::DisplayObject>& faYanZhongPic() const { return faYanZhongPic_; }
    const std::shared_ptr<platform::DisplayObject>& paiMaiFaYanBtnDisPic() const {
        return paiMaiFaYanBtnDisPic_;
    }
    const std::shared_ptr<platform::TextField>& paiMaiCountText() const {
        return paiMaiCountTextUI_;
    }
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
    const std::shared_ptr<platform::DisplayObject>& shenFenPai() const { return shenFenPaiUI_; }

private:
    using View = std::shared_ptr<platform::DisplayObject>;

    void buildSeats();
    void buildChatAndDialogs();
    void buildGameControls();
    void buildVoiceBand();
    void buildTextBand();
    void buildChatPanels();
    void buildOwnRoleAndPickers();
    void initDiaUI();

    // The seat tile, or nullptr for a number outside 0 to 15.
    YouXiRenWuUI* tileAt(int seat) const;
    void fillSeat(int renWuIndex, const std::string& cdnUrl, const std::string& userName,
                  const std::string& card, int siWang, const std::string& renWuStr, int grade,
                  const std::string& familyNickname, const std::string& gmFlg, int isIchair);
    void forEachTile(void (YouXiRenWuUI::*step)());
    void removeBtnEverywhere(YouXiRenWuUI::ActionBtn btn);
    void walkPkList(const std::string& pkPlayer, void (YouXiRenWuUI::*step)());
    void clickRenWu(int seat, const platform::TouchEvent& event);
    void viewRenWuDialog(int seat);
    void clickMsgQDBtnPic();
    void setQueueButtons(bool speaking, bool join, bool leave, bool disabled);
    // Raises a named event for the engine; a failure while raising is dropped.
    void raise(const std::string& event);
    void place(const View& view, double x, double y);
    void insertMenuDialog(const View& dialog);
    void initEntryRenWuList();

    bool voice_;
    std::string clientType_;
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    std::string cdnUrl_;
    int tableId_ = -1;
    int chatType_ = 1;
    int choseChairId_ = -1;
    int viewChairId_ = 0;
    int isnight_ = 0;

    View gameRoomBGUI_;
    std::array<std::shared_ptr<YouXiRenWuUI>, kSeatCount> renWuList_;
    std::array<std::shared_ptr<RenWuPopUI>, kSeatCount> renWuPopList_;
    std::array<std::shared_ptr<RenWuNameBtnUI>, kSeatCount> renWuNameBtnList_;
    View huadongTipMC_;
    View teamMsgTipMC_;
    View moFaOptionUI_;
    View playerGameChatContentText_;
    View textChatTypeTipUI_;
    View teamChatContentText_;
    View gamePangGuanZheUI_;
    View paiMaiInfoUI_;
    View fzKickDiaUI_;
    View kickRequestForm_;
    View userProposeNoticeUI_;
    View gameBtnMenuUI_;
    std::shared_ptr<TimeUI> timeUI_ = std::make_shared<TimeUI>();
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> magicBtn_;
    View menuBtn_;
    View gameSetForm_;
    View paiMaiFaYanPic_;
    View jieShuPaiMaiBtnPic_;
    View jieShuFaYanPic_;
    View paiMaiFaYanBtnDisPic_;
    View presentBtnPic_;
    View videoBGPic_;
    std::shared_ptr<shell::LoaderBigImages> loaderBigImages_ =
        std::make_shared<shell::LoaderBigImages>();
    View faYanZhongPic_;
    std::shared_ptr<platform::TextField> gameSayUserNameUI_;
    std::shared_ptr<platform::TextField> paiMaiCountTextUI_;
    std::shared_ptr<platform::TextField> gamePaiMaiNameUI_;
    View textStartGameBGPic_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> textStartGameBtn_;
    View textStartGameDisableBtn_;
    View shenFenPaiUI_;
    View inputTextBtnUI_;
    View roomChatUI_;
    std::shared_ptr<shell::TransparentShelterUI> roomChatMask_ =
        std::make_shared<shell::TransparentShelterUI>();
    View nightChatUI_;
    View quickChatUI_;
    View tableChatUI_;
    std::shared_ptr<platform::TextField> gameRoomText_;
    std::shared_ptr<platform::MovieClip> leftBaoFeiPic_;
    View shenFenUI_;
    View roomShenFenTextUI_;
    View xingXiangDialogUI_;
    View presentOptionUI_;
    std::shared_ptr<shell::ConfirmForm> msgDiaUI_;
    View gameOverMsgDiaUI_;
    std::shared_ptr<shell::ConfirmForm> laBaMsgDiaUI_;

    std::vector<platform::Subscription> listeners_;
};

}  // namespace zado::ui::table
