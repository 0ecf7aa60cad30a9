#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// Everything the table engine may ask of the table screen, and all it reads back. The engine
// holds the screen only through this; the screen takes no decisions of its own. The player's
// taps come back as named events without data raised on the screen itself, and as taps on the
// controls that the control getters hand out.
class TableScreen : public platform::Sprite {
public:
    using Control = std::shared_ptr<platform::DisplayObject>;
    using InputField = std::shared_ptr<platform::TextField>;

    // The named events the screen raises on itself. The views that raise them, the engine that
    // listens and the tests all use these names; sitting down and asking for a profile are
    // util::DefinitionEventName's CLICKSITDOWN and VIEWRENWU.
    struct Events {
        // A quick phrase was picked and put into every input.
        static constexpr std::string_view kQuickPhrasePicked = "ClickQuickChatCellEvent";
        // OK of the message dialog of type 0 (the big-speaker confirm).
        static constexpr std::string_view kMessageConfirmed = "clickMsgQDBtnPic";
        // OK of the message dialog of type 1 (the microphone switch), after it closed.
        static constexpr std::string_view kMicSwitchConfirmed = "ClickQieMaiPic";
        // OK of the small-speaker confirm box.
        static constexpr std::string_view kSmallSpeakerConfirmed = "clickDiaXiaoLaBaBtnPic";
        // The gift picker's recipient button and a row of its recipient list.
        static constexpr std::string_view kRecipientListAsked = "showAccepterMenu";
        static constexpr std::string_view kRecipientChosen = "clickViewPresentAccepterCellUI";
        // OK of the kick dialog in its three modes.
        static constexpr std::string_view kOwnerKickConfirmed = "clickFZKickQDBtnPic";
        static constexpr std::string_view kPropKickConfirmed = "clickDFJKickQDBtnPic";
        static constexpr std::string_view kVoteKickConfirmed = "clickTouPiaoKickQDBtnPic";
        // A seat tile's action button; that tile's tap flag is set.
        static constexpr std::string_view kVoteTapped = "clickTouPiaoPic";
        static constexpr std::string_view kCheckTapped = "clickYanRenPic";
        static constexpr std::string_view kZadoTapped = "clickZevEduPic";
        static constexpr std::string_view kBombTapped = "clickZhaZhenPic";
        static constexpr std::string_view kSnipeTapped = "clickAnShaPic";
        // The self-exposure button beside the undercover killer's zado buttons.
        static constexpr std::string_view kSelfExposureTapped = "clickLeftBaoFeiPic";
        // The proposal box's agree button, after the box closed.
        static constexpr std::string_view kMarriageAgreed = "ClickAgreeMarry";
        // The owner's start button (text variant).
        static constexpr std::string_view kStartGameTapped = "ClickStartGameBtnEvent";
        // The menu's music entry turned off and on (text variant).
        static constexpr std::string_view kMusicOffTapped = "ClickCloseMusicBtnEvent";
        static constexpr std::string_view kMusicOnTapped = "ClickOpenMusicBtnEvent";
    };

    // --- Entering a table ---
    // Where the seat pictures and animations come from.
    virtual void setCDNUrl(const std::string& url) = 0;
    // For a table id above 0, the caption becomes the room text followed by the table's name.
    virtual void setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                                   const std::string& requestURL, int roomId) = 0;
    // Closes what a previous table left open and shows the waiting table's controls.
    virtual void initNewGameUI(int tableId) = 0;
    // Empties the own role, the unread counters, the chat logs, the inputs and all seats.
    virtual void initAllText(const std::string& requestURL) = 0;
    // Text variant: which role counters the role strip shows, by the table's version.
    virtual void showShenFenPaiTextUIByTableId(int tableId) = 0;

    // --- Countdown ---
    // Shows total minus elapsed ticks as minutes and seconds, also while it is off the screen.
    virtual void setTime(int totalTicks, int elapsedTicks) = 0;
    // Puts the countdown on the screen, on top of where it was.
    virtual void showTime() = 0;
    // Takes it off; nothing when it is not on.
    virtual void removeTime() = 0;

    // --- Voice area, speaker and microphone queue ---
    // The microphone level, 0 to 100.
    virtual void setProgBarValue(int value) = 0;
    virtual void showRefreshBtn() = 0;
    virtual void showRefreshDisBtn() = 0;
    virtual void showVideoBGPic() = 0;
    virtual void showPlayerBigImages(const std::string& url) = 0;
    virtual void removePlayerBigImages() = 0;
    virtual void setGameSayUserNameText(const std::string& userName,
                                        const std::string& familyNickname) = 0;
    // The queue line from names joined by ",".
    virtual void setGamePaiMaiNameText(const std::string& names) = 0;
    virtual void clickPaiMaiInfoBtn() = 0;

    // --- Speaking and queue buttons ---
    virtual void showPaiMaiFaYanPic() = 0;
    // The own place in the queue, 1 for the next speaker.
    virtual void showPaiMaiCount(int place) = 0;
    virtual void showJieShuPaiMaiPic() = 0;
    virtual void showJieShuFaYanPic() = 0;
    virtual void showDisPaiMaiFaYanPic() = 0;
    virtual void removeFaYanBtn() = 0;
    virtual void removeLeftDownBtn() = 0;

    // --- Table menu and start button ---
    virtual void showQieMaiPic() = 0;
    virtual void showQieMaiSelPic() = 0;
    virtual void showKickPlayerPic() = 0;
    virtual void showKickPlayerUnableBtn() = 0;
    virtual void showMoFaPic() = 0;
    virtual void showMoFaDisabledPic() = 0;
    virtual void showFangZhuKickPic() = 0;
    virtual void showFangZhuKickSelPic() = 0;
    virtual void showStartGameBtnPic() = 0;
    virtual void showStartGameDisBtnPic() = 0;
    virtual void removeStartGameBtn() = 0;
    virtual void removeStartGameDisableBtn() = 0;
    // True shows the music-off entry, false the music-on entry.
    virtual void showBgMusic(bool on) = 0;

    // --- Seats, cards and marks (seats 0 to 15) ---
    virtual void setRenWuMessage(const std::string& cdnUrl, int renWuIndex,
                                 const std::string& userName, const std::string& card, int siWang,
                                 const std::string& renWuStr, int grade,
                                 const std::string& familyNickname, const std::string& gmFlg,
                                 int isIchair) = 0;
    virtual void setRenWuMessageFirstSitDown(const std::string& cdnUrl, int renWuIndex,
                                             const std::string& userName, const std::string& card,
                                             int siWang, const std::string& renWuStr, int grade,
                                             const std::string& familyNickname,
                                             const std::string& gmFlg, int isIchair) = 0;
    virtual void setInitRenWuByIndex(int renWuIndex) = 0;
    virtual void setChairBG(int index) = 0;
    virtual void removeRenWuChairByIndex(int renWuIndex) = 0;
    virtual void removeRenWuBGUI(int renWuIndex) = 0;
    virtual void showShenFen(const std::string& card) = 0;
    virtual void removeAllShenFen() = 0;
    virtual void setYouXiRenWuCard(int renWuIndex, const std::string& card) = 0;
    // With mcFlg the reveal plays, else the card stands on its last frame.
    virtual void showCard(int renWuIndex, bool mcFlg) = 0;
    virtual void showAllCard(const std::string& card, bool mcFlg) = 0;
    virtual void showLaBaByIndex(int renWuIndex) = 0;
    virtual void removeAllLaba() = 0;
    virtual void showFangZhuByIndex(int index) = 0;
    virtual void removeAllFangZhu() = 0;
    // Seats joined by ",".
    virtual void showPkMC(const std::string& pkPlayer) = 0;
    virtual void hidePkMC(const std::string& pkPlayer) = 0;
    virtual void showKongZhenPicByChairId(int chairId) = 0;
    virtual void removeAllKongZhenPic() = 0;
    virtual void playPresentMC(int renWuIndex, const std::string& cdnUrl,
                               const std::string& presentId,
                               const std::string& movieafterplayopt) = 0;
    virtual void removePresent(int renWuIndex) = 0;
    virtual void removeAllPresent() = 0;
    virtual void playBiaoQing(int renWuIndex, const std::string& cdnUrl,
                              const std::string& biaoQing) = 0;

    // --- Role action buttons and the seat the player chose ---
    // The buttons of one role code ("sr", "yr", "jr", "jj", "tp"); debate seats joined by ",".
    virtual void showBtnByChairId(const std::string& shenFen, int chairId,
                                  const std::string& pkPlayerChairId) = 0;
    virtual void removeAllRenWuBtn() = 0;
    virtual void removeZevEduPicAndSelPic() = 0;
    virtual void removeZiShaPicAndSelPic() = 0;
    virtual void removeYanRenPicAndSelPic() = 0;
    virtual void removeZhaZhenPicAndSelPic() = 0;
    virtual void removeAnShaPicAndSelPic() = 0;
    virtual void removeTouPiaoPicAndSelPic() = 0;
    virtual void removeBaoFeiPicAndSelPic() = 0;
    // The lowest seat whose action button was tapped, or -1.
    virtual int getClickRenWuChairId() const = 0;
    virtual void setAllClickFlgFalse() = 0;
    // The seat tapped last, or -1.
    virtual int getXuanZheRenWuChairId() const = 0;
    // The seat last tapped for sitting down or for a profile.
    virtual int getViewChairId() const = 0;

    // --- Chat logs, inputs and tabs ---
    virtual void addChatText(const std::string& html) = 0;
    virtual void addTeamChatText(const std::string& html) = 0;
    virtual void addChaShaTeamChatText(const std::string& text) = 0;
    virtual void addSystemTeamChatText(const std::string& text) = 0;
    virtual void addFaGuanChatText(const std::string& text) = 0;
    virtual void addLaBaMsgText(const std::string& html) = 0;
    virtual void addNoReadTeamChatCount() = 0;
    // The bubble over a seat, plain text.
    virtual void setChairChatPopText(int chairId, const std::string& chatStr) = 0;
    virtual void initChatText(const std::string& requestURL) = 0;
    virtual void showTeamChatTitleById(int id) = 0;
    // 0 day, 1 night.
    virtual void setGameRoomBG(int index) = 0;
    // The active chat input's text; "" while only its placeholder shows.
    virtual std::string getChatText() const = 0;
    // The text variant's input bar; "" while only its placeholder shows.
    virtual std::string getTextRoomChat() const = 0;
    // 1 table chat, 2 team chat, 3 small speaker.
    virtual int getChatType() const = 0;
    virtual void setChatType(int chatType) = 0;
    virtual void initInputChatText() = 0;
    virtual void showLiShiJiLu(int chatType) = 0;
    virtual void showTeamMsg(int chatType) = 0;
    virtual void showLaBaMsg() = 0;
    virtual void showYouXiJinChengMsg() = 0;

    // --- Role counters ---
    virtual void setJingChaNumText(const std::string& count) = 0;
    virtual void setShaShouNumText(const std::string& count) = 0;
    virtual void setPingMinNumText(const std::string& count) = 0;
    virtual void setYNumText(const std::string& count) = 0;
    virtual void setJJNumText(const std::string& count) = 0;
    virtual void setSLLRNumText(const std::string& count) = 0;
    virtual void setHHDNumText(const std::string& count) = 0;
    virtual void setTSNumText(const std::string& count) = 0;
    virtual void setEMNumText(const std::string& count) = 0;
    virtual void clearSFNumText() = 0;

    // --- Gifts and emotes ---
    virtual void showPresentOptionUI(const std::string& webUrl, const std::string& sendUserName,
                                     int chairId, const std::string& userName, int hong) = 0;
    virtual void removePresentOptionEvent() = 0;
    // One entry per occupied seat: seat index, ",", user name.
    virtual void showViewPresentAccepterUI(const std::vector<std::string>& list) = 0;
    virtual std::string getAccepterName() const = 0;
    virtual std::string getAccepterNumber() const = 0;
    virtual void setAccepterText(const std::string& name, const std::string& seat) = 0;
    virtual void removeViewPresentAccepterUI() = 0;
    // 0 while no gift is chosen.
    virtual int getPresentId() const = 0;
    virtual void showMoFaOptionUI(int grade) = 0;
    virtual void removeMoFaOptionUI() = 0;
    virtual void setMoFaOptMessage() = 0;

    // --- Dialogs: profile, kicks, proposal, speakers, results ---
    virtual void showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                                 const std::string& userName, int win, int lose,
                                 const std::string& dengJi, const std::string& familyNickname,
                                 const std::string& spouseName) = 0;
    virtual void showDialogPic(int uid, const std::string& url) = 0;
    virtual void showKickRequestForm(const std::string& kickUserId, const std::string& text) = 0;
    virtual void removeKickRequestForm() = 0;
    virtual std::string getKickUserId() const = 0;
    virtual void showUserProposeNotice(const std::string& userName) = 0;
    virtual std::string getProposeUsername() const = 0;
    // The seated players' entries and the spectators field as received.
    virtual void setFZKickList(const std::vector<std::string>& kickList,
                               const std::string& spectators) = 0;
    virtual void setPangGuanZheList(const std::string& names) = 0;
    // 1 owner kick, 2 prop kick, 3 vote kick.
    virtual void showFZKickDiaUI(int mode) = 0;
    virtual void removeFZKickDiaUI() = 0;
    virtual std::string getFZKickSelectName() const = 0;
    virtual void showLaBaMsgDiaUI(const std::string& html) = 0;
    virtual void removeLaBaMsgDiaUI() = 0;
    // Type 0 the big-speaker confirm, type 1 the microphone-cut notice.
    virtual void showMsgDiaUI(int type, const std::string& html) = 0;
    virtual void removeMsgDiaUI() = 0;
    virtual void showGameOverMsgDiaUI(const std::string& html) = 0;

    // --- Controls that the engine listens to; nullptr while the screen has not built one ---
    virtual Control getTuiChuGameBtn() = 0;
    virtual Control getTableChatBtn() = 0;
    virtual InputField getInputChat() = 0;
    virtual Control getXiaoLaBaBtn() = 0;
    virtual Control getNightTableChatBtn() = 0;
    virtual InputField getNightInputChat() = 0;
    virtual Control getNightXiaoLaBaBtn() = 0;
    virtual Control getRoomChatBtn() = 0;
    virtual Control getRoomLabaBtn() = 0;
    virtual Control getDaLaBaBtn() = 0;
    virtual Control getLiShiJiLuBtn() = 0;
    virtual Control getLaBaMsgBtnPic() = 0;
    virtual Control getTeamMsgBtn() = 0;
    virtual Control getYouXiJinChengMsgBtn() = 0;
    virtual Control getPaiMaiFaYanPic() = 0;
    virtual Control getJieShuFaYanPic() = 0;
    virtual Control getJieShuPaiMaiBtnPic() = 0;
    virtual Control getMoFaPic() = 0;
    virtual Control getMagicBtn() = 0;
    virtual Control getKickPlayerPic() = 0;
    virtual Control getFangZhuKickPic() = 0;
    // Raises "CommonBtnClickEvent" only while enabled.
    virtual Control getRefreshBtn() = 0;
    virtual Control getMaiXuBtn() = 0;
    virtual Control getPresentBtnPic() = 0;
    virtual Control getPresentZengSongBtn() = 0;
    virtual Control getKickAgreeBtn() = 0;
    virtual Control getKickNOAgreeBtn() = 0;
    // The emote picker's buttons: the paid group, then moon, sun and detective.
    virtual Control getMoFaGanTan() = 0;
    virtual Control getMoFaJiuMing() = 0;
    virtual Control getMoFaKongHe() = 0;
    virtual Control getMoFaLiYou() = 0;
    virtual Control getMoFaQinPei() = 0;
    virtual Control getMoFaQuanShuo() = 0;
    virtual Control getMoFaTanBai() = 0;
    virtual Control getMoFaTiaoJing() = 0;
    virtual Control getMoFaYingXiong() = 0;
    virtual Control getYueLiangChangGe() = 0;
    virtual Control getYueLiangDanTiao() = 0;
    virtual Control getYueLiangDaoMei() = 0;
    virtual Control getYueLiangJianXiao() = 0;
    virtual Control getYueLiangShuiJiao() = 0;
    virtual Control getTaiYangDaKu() = 0;
    virtual Control getTaiYangDaXiao() = 0;
    virtual Control getTaiYangDingZhu() = 0;
    virtual Control getTaiYangFaNu() = 0;
    virtual Control getTaiYangGanBei() = 0;
    virtual Control getZhenTanChiFan() = 0;
    virtual Control getZhenTanChongBai() = 0;
    virtual Control getZhenTanChuHan() = 0;
    virtual Control getZhenTanHaiXiu() = 0;
    virtual Control getZhenTanJingYa() = 0;

    // --- Gift picker's recipient ---
    // The recipient seat as decimal text; "" while none is chosen.
    virtual std::string getSelNumber() const = 0;
};

}  // namespace zado::ui::table
