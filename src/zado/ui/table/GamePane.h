#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/TextField.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::ui::table {

// The table screen, so far its caption: the room text and the table's name of the variant in
// use, the CDN address, the table id and the chat kind. Built once per table engine, which
// places it at the origin as its only child. The views it does not have yet take their
// operations without a change and read back as nothing chosen.
class GamePane final : public TableScreen {
public:
    explicit GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    std::string className() const override { return "GamePane"; }

    void setCDNUrl(const std::string& url) override { cdnUrl_ = url; }
    const std::string& cdnUrl() const { return cdnUrl_; }
    void setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                           const std::string& requestURL, int roomId) override;
    std::string gameRoomText() const { return gameRoomText_->text(); }
    void initNewGameUI(int tableId) override { tableId_ = tableId; }
    int tableId() const { return tableId_; }
    int getChatType() const override { return chatType_; }
    void setChatType(int chatType) override { chatType_ = chatType; }
    int getViewChairId() const override { return 0; }

    // The seats, so far each as its player's name; a seat outside the table changes nothing.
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

    // Views still to come.
    void initAllText(const std::string&) override {}
    void showShenFenPaiTextUIByTableId(int) override {}
    void setTime(int, int) override {}
    void showTime() override {}
    void removeTime() override {}
    void setProgBarValue(int) override {}
    void showRefreshBtn() override {}
    void showRefreshDisBtn() override {}
    void showVideoBGPic() override {}
    void showPlayerBigImages(const std::string&) override {}
    void removePlayerBigImages() override {}
    void setGameSayUserNameText(const std::string&, const std::string&) override {}
    void setGamePaiMaiNameText(const std::string&) override {}
    void clickPaiMaiInfoBtn() override {}
    void showPaiMaiFaYanPic() override {}
    void showPaiMaiCount(int) override {}
    void showJieShuPaiMaiPic() override {}
    void showJieShuFaYanPic() override {}
    void showDisPaiMaiFaYanPic() override {}
    void removeFaYanBtn() override {}
    void removeLeftDownBtn() override {}
    void showQieMaiPic() override {}
    void showQieMaiSelPic() override {}
    void showKickPlayerPic() override {}
    void showKickPlayerUnableBtn() override {}
    void showMoFaPic() override {}
    void showMoFaDisabledPic() override {}
    void showFangZhuKickPic() override {}
    void showFangZhuKickSelPic() override {}
    void showStartGameBtnPic() override {}
    void showStartGameDisBtnPic() override {}
    void removeStartGameBtn() override {}
    void removeStartGameDisableBtn() override {}
    void showBgMusic(bool) override {}
    void setChairBG(int) override {}
    void removeRenWuChairByIndex(int) override {}
    void removeRenWuBGUI(int) override {}
    void showShenFen(const std::string&) override {}
    void removeAllShenFen() override {}
    void setYouXiRenWuCard(int, const std::string&) override {}
    void showCard(int, bool) override {}
    void showAllCard(const std::string&, bool) override {}
    void showLaBaByIndex(int) override {}
    void removeAllLaba() override {}
    void showFangZhuByIndex(int) override {}
    void removeAllFangZhu() override {}
    void showPkMC(const std::string&) override {}
    void hidePkMC(const std::string&) override {}
    void showKongZhenPicByChairId(int) override {}
    void removeAllKongZhenPic() override {}
    void playPresentMC(int, const std::string&, const std::string&, const std::string&) override {}
    void removePresent(int) override {}
    void removeAllPresent() override {}
    void playBiaoQing(int, const std::string&, const std::string&) override {}
    void showBtnByChairId(const std::string&, int, const std::string&) override {}
    void removeAllRenWuBtn() override {}
    void removeZevEduPicAndSelPic() override {}
    void removeZiShaPicAndSelPic() override {}
    void removeYanRenPicAndSelPic() override {}
    void removeZhaZhenPicAndSelPic() override {}
    void removeAnShaPicAndSelPic() override {}
    void removeTouPiaoPicAndSelPic() override {}
    void removeBaoFeiPicAndSelPic() override {}
    int getClickRenWuChairId() const override { return -1; }
    void setAllClickFlgFalse() override {}
    int getXuanZheRenWuChairId() const override { return -1; }
    void addChatText(const std::string&) override {}
    void addTeamChatText(const std::string&) override {}
    void addChaShaTeamChatText(const std::string&) override {}
    void addSystemTeamChatText(const std::string&) override {}
    void addFaGuanChatText(const std::string&) override {}
    void addLaBaMsgText(const std::string&) override {}
    void addNoReadTeamChatCount() override {}
    void setChairChatPopText(int, const std::string&) override {}
    void initChatText(const std::string&) override {}
    void showTeamChatTitleById(int) override {}
    void setGameRoomBG(int) override {}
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
    void showMoFaOptionUI(int) override {}
    void removeMoFaOptionUI() override {}
    void setMoFaOptMessage() override {}
    void showDialogRenWu(const std::string&, const std::string&, int, const std::string&, int, int,
                         const std::string&, const std::string&, const std::string&) override {}
    void showDialogPic(int, const std::string&) override {}
    void showKickRequestForm(const std::string&, const std::string&) override {}
    void removeKickRequestForm() override {}
    std::string getKickUserId() const override { return {}; }
    void showUserProposeNotice(const std::string&) override {}
    std::string getProposeUsername() const override { return {}; }
    void setFZKickList(const std::vector<std::string>&, const std::string&) override {}
    void setPangGuanZheList(const std::string&) override {}
    void showFZKickDiaUI(int) override {}
    void removeFZKickDiaUI() override {}
    std::string getFZKickSelectName() const override { return {}; }
    void showLaBaMsgDiaUI(const std::string&) override {}
    void removeLaBaMsgDiaUI() override {}
    void showMsgDiaUI(int, const std::string&) override {}
    void removeMsgDiaUI() override {}
    void showGameOverMsgDiaUI(const std::string&) override {}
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
    Control getPaiMaiFaYanPic() override { return nullptr; }
    Control getJieShuFaYanPic() override { return nullptr; }
    Control getJieShuPaiMaiBtnPic() override { return nullptr; }
    Control getMoFaPic() override { return nullptr; }
    Control getMagicBtn() override { return nullptr; }
    Control getKickPlayerPic() override { return nullptr; }
    Control getFangZhuKickPic() override { return nullptr; }
    Control getRefreshBtn() override { return nullptr; }
    Control getMaiXuBtn() override { return nullptr; }
    Control getPresentBtnPic() override { return nullptr; }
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

    // --- Gift picker's recipient ---
    std::string getSelNumber() const override { return {}; }

private:
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    std::shared_ptr<platform::TextField> gameRoomText_ = std::make_shared<platform::TextField>();
    std::array<std::shared_ptr<platform::TextField>, 16> seatNames_;
    std::string cdnUrl_;
    int tableId_ = 0;
    int chatType_ = 1;
};

}  // namespace zado::ui::table
