#pragma once

#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/TextField.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/GamePaneParts.h"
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
    int getViewChairId() const override { return 0; }

    // Views still to come.
    void initAllText(const std::string&) override {}
    void setTime(int, int) override {}
    void showTime() override {}
    void removeTime() override {}
    void showVideoBGPic() override {}
    void showPlayerBigImages(const std::string&) override {}
    void removePlayerBigImages() override {}
    void showPaiMaiFaYanPic() override {}
    void showPaiMaiCount(int) override {}
    void showJieShuPaiMaiPic() override {}
    void showJieShuFaYanPic() override {}
    void showDisPaiMaiFaYanPic() override {}
    void removeFaYanBtn() override {}
    void removeLeftDownBtn() override {}
    void showStartGameBtnPic() override {}
    void showStartGameDisBtnPic() override {}
    void removeStartGameBtn() override {}
    void removeStartGameDisableBtn() override {}
    void setRenWuMessage(const std::string&, int, const std::string&, const std::string&, int,
                         const std::string&, int, const std::string&, const std::string&,
                         int) override {}
    void setRenWuMessageFirstSitDown(const std::string&, int, const std::string&,
                                     const std::string&, int, const std::string&, int,
                                     const std::string&, const std::string&, int) override {}
    void setInitRenWuByIndex(int) override {}
    void setChairBG(int) override {}
    void removeRenWuChairByIndex(int) override {}
    void removeRenWuBGUI(int) override {}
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
    void setChairChatPopText(int, const std::string&) override {}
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
    void showLaBaMsgDiaUI(const std::string&) override {}
    void removeLaBaMsgDiaUI() override {}
    void showMsgDiaUI(int, const std::string&) override {}
    void removeMsgDiaUI() override {}
    Control getPaiMaiFaYanPic() override { return nullptr; }
    Control getJieShuFaYanPic() override { return nullptr; }
    Control getJieShuPaiMaiBtnPic() override { return nullptr; }
    Control getMagicBtn() override { return nullptr; }
    Control getPresentBtnPic() override { return nullptr; }
    Control getPresentZengSongBtn() override { return nullptr; }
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

    // --- Chat, status texts, role strip, menu and dialogs: forwarded to the hosted parts ---
    GamePaneParts& parts() { return *parts_; }
    void setProgBarValue(int value) override { parts_->micPanel().setProgBarValue(value); }
    void showRefreshBtn() override { parts_->menu().showRefreshBtn(0); }
    void showRefreshDisBtn() override { parts_->menu().showRefreshBtn(1); }
    void setGameSayUserNameText(const std::string& userName,
                                const std::string& familyNickname) override {
        parts_->speakerName().setUIText(userName, familyNickname);
    }
    void setGamePaiMaiNameText(const std::string& names) override {
        parts_->setGamePaiMaiNameText(names);
    }
    void clickPaiMaiInfoBtn() override { parts_->showPaiMaiInfo(); }
    void showQieMaiPic() override { parts_->menu().showQieMaiBtn(); }
    void showQieMaiSelPic() override { parts_->menu().showQieMaiUnableBtn(); }
    void showKickPlayerPic() override { parts_->menu().showKickPlayerBtn(); }
    void showKickPlayerUnableBtn() override { parts_->menu().showKickPlayerUnableBtn(); }
    void showMoFaPic() override { parts_->menu().showMoFaBtn(); }
    void showMoFaDisabledPic() override { parts_->menu().showMoFaUnableBtn(); }
    void showFangZhuKickPic() override { parts_->menu().showFangZhuKickBtn(); }
    void showFangZhuKickSelPic() override { parts_->menu().showFangZhuKickUnableBtn(); }
    void showBgMusic(bool on) override { parts_->menu().showBgMusic(on); }
    void showShenFen(const std::string& card) override { parts_->showShenFen(card); }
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
    void initChatText(const std::string& requestURL) override {
        parts_->chat().initChatText(requestURL, tableId_);
    }
    // The player's team changes nothing on the screen.
    void showTeamChatTitleById(int) override {}
    void setGameRoomBG(int index) override { parts_->setGameRoomBG(index); }
    std::string getChatText() const override { return parts_->chat().getChatText(); }
    std::string getTextRoomChat() const override { return parts_->chat().getTextRoomChat(); }
    int getChatType() const override { return parts_->chat().getChatType(); }
    void setChatType(int chatType) override { parts_->chat().setChatType(chatType); }
    void initInputChatText() override { parts_->chat().initInputChatText(); }
    void showLiShiJiLu(int chatType) override { parts_->chat().showLiShiJiLu(chatType); }
    void showTeamMsg(int chatType) override { parts_->chat().showTeamMsg(chatType); }
    void showLaBaMsg() override { parts_->chat().showLaBaMsg(); }
    void showYouXiJinChengMsg() override { parts_->chat().showYouXiJinChengMsg(); }
    void setJingChaNumText(const std::string& count) override {
        parts_->roleStrip().setJNumText(count);
    }
    void setShaShouNumText(const std::string& count) override {
        parts_->roleStrip().setSNumText(count);
    }
    void setPingMinNumText(const std::string& count) override {
        parts_->roleStrip().setMNumText(count);
    }
    void setYNumText(const std::string& count) override { parts_->roleStrip().setYNumText(count); }
    void setJJNumText(const std::string& count) override {
        parts_->roleStrip().setJJNumText(count);
    }
    void setSLLRNumText(const std::string& count) override {
        parts_->roleStrip().setSLLRNumText(count);
    }
    void setHHDNumText(const std::string& count) override {
        parts_->roleStrip().setHHDNumText(count);
    }
    void setTSNumText(const std::string& count) override {
        parts_->roleStrip().setTSNumText(count);
    }
    void setEMNumText(const std::string& count) override {
        parts_->roleStrip().setEMNumText(count);
    }
    void clearSFNumText() override { parts_->clearSFNumText(); }
    void showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                         const std::string& userName, int win, int lose, const std::string& dengJi,
                         const std::string& familyNickname,
                         const std::string& spouseName) override {
        parts_->showDialogRenWu(requestURL, url, uid, userName, win, lose, dengJi, familyNickname,
                                spouseName);
    }
    void showDialogPic(int uid, const std::string& url) override {
        parts_->profile().showDialogPic(uid, url);
    }
    void showKickRequestForm(const std::string& kickUserId, const std::string& text) override {
        parts_->showKickRequestForm(kickUserId, text);
    }
    void removeKickRequestForm() override { shell::DialogParts::detach(parts_->kickRequest()); }
    std::string getKickUserId() const override { return parts_->kickRequest().getKickUserId(); }
    void showUserProposeNotice(const std::string& userName) override {
        parts_->showUserProposeNotice(userName);
    }
    std::string getProposeUsername() const override {
        return parts_->proposal().getProposeUsername();
    }
    void setFZKickList(const std::vector<std::string>& kickList,
                       const std::string& spectators) override {
        parts_->kickDialog().setFZKickList(kickList, spectators);
    }
    void setPangGuanZheList(const std::string& names) override {
        parts_->setPangGuanZheList(names);
    }
    void showFZKickDiaUI(int mode) override { parts_->showFZKickDiaUI(mode); }
    void removeFZKickDiaUI() override { shell::DialogParts::detach(parts_->kickDialog()); }
    std::string getFZKickSelectName() const override {
        return parts_->kickDialog().getFZKickSelectName();
    }
    void showGameOverMsgDiaUI(const std::string& html) override {
        parts_->showGameOverMsgDiaUI(html);
    }
    Control getTuiChuGameBtn() override { return parts_->menu().getTuiChuGameBtn(); }
    Control getTableChatBtn() override { return parts_->chat().getTableChatBtn(); }
    InputField getInputChat() override { return parts_->chat().getInputChat(); }
    Control getXiaoLaBaBtn() override { return parts_->chat().getXiaoLaBaBtn(); }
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
    Control getMoFaPic() override { return parts_->menu().getMoFaBtn(); }
    Control getKickPlayerPic() override { return parts_->menu().getKickPlayerBtn(); }
    Control getFangZhuKickPic() override { return parts_->menu().getFangZhuKickBtn(); }
    Control getRefreshBtn() override { return parts_->menu().getRefreshBtn(); }
    Control getMaiXuBtn() override { return parts_->micPanel().getMaiXuBtn(); }
    Control getKickAgreeBtn() override { return parts_->kickRequest().getAgreeBtn(); }
    Control getKickNOAgreeBtn() override { return parts_->kickRequest().getNoAgreeBtn(); }
    // --- end of the hosted parts ---

private:
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    std::shared_ptr<platform::TextField> gameRoomText_ = std::make_shared<platform::TextField>();
    std::string cdnUrl_;
    int tableId_ = 0;
    // The hosted parts, built with the screen.
    std::unique_ptr<GamePaneParts> parts_;
};

}  // namespace zado::ui::table
