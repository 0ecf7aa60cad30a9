#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "zado/entity/FigureDescriptor.h"

namespace zado::entity {

// The record of one player: the logged-in player's record, shared by every screen, or one
// short-lived leaderboard row. A plain holder: setters store what they are given, unchecked.
class UserEntity {
public:
    // Latency probe states.
    static inline const std::string WANG_SU_TEST = "test";
    static inline const std::string WANG_SU_WAIT = "wait";

    int getGrade() const { return grade_; }
    void setGrade(int grade) { grade_ = grade; }
    int getUid() const { return uid_; }
    void setUid(int uid) { uid_ = uid; }
    const std::string& getUsername() const { return username_; }
    void setUsername(std::string username) { username_ = std::move(username); }
    const std::string& getPwd() const { return pwd_; }
    void setPwd(std::string pwd) { pwd_ = std::move(pwd); }
    int getBasemoney() const { return basemoney_; }
    void setBasemoney(int basemoney) { basemoney_ = basemoney; }
    int getGameroomid() const { return gameroomid_; }
    void setGameroomid(int gameroomid) { gameroomid_ = gameroomid; }

    const std::string& getMediaServerUrl() const { return mediaServerUrl_; }
    void setMediaServerUrl(std::string url) { mediaServerUrl_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getProjectname() const { return projectname_; }
    void setProjectname(std::string projectname) { projectname_ = std::move(projectname); }
    const std::optional<std::string>& getGameSocketIp() const { return gameSocketIp_; }
    void setGameSocketIp(std::string ip) { gameSocketIp_ = std::move(ip); }
    int getGameSocketPort() const { return gameSocketPort_; }
    void setGameSocketPort(int port) { gameSocketPort_ = port; }
    const std::optional<std::string>& getSocketCrossPolicyFileIp() const {
        return socketCrossPolicyFileIp_;
    }
    void setSocketCrossPolicyFileIp(std::string ip) { socketCrossPolicyFileIp_ = std::move(ip); }
    int getSocketCrossPolicyFilePort() const { return socketCrossPolicyFilePort_; }
    void setSocketCrossPolicyFilePort(int port) { socketCrossPolicyFilePort_ = port; }
    // Seconds by which the table engine delays each message it writes; 0 sends at once.
    int getDelaytime() const { return delaytime_; }
    void setDelaytime(int delaytime) { delaytime_ = delaytime; }

    double getSilver() const { return silver_; }
    void setSilver(double silver) { silver_ = silver; }
    double getMoney() const { return money_; }
    void setMoney(double money) { money_ = money; }
    int getWin() const { return win_; }
    void setWin(int win) { win_ = win; }
    int getLose() const { return lose_; }
    void setLose(int lose) { lose_ = lose; }
    int getEscepeNum() const { return escapeNum_; }
    void setEscapeNum(int escapeNum) { escapeNum_ = escapeNum; }

    // Latency probe: starting a measurement opens it ("test"), storing the delay closes it.
    double getWangSu0() const { return wangSu0_; }
    void setWangSu0(double startMs);
    double getWangSu() const { return wangSu_; }
    void setWangSu(double delayMs);
    const std::string& getWangSuState() const { return wangSuState_; }
    void setWangSuState(std::string state) { wangSuState_ = std::move(state); }

    // The figure descriptor, in its fixed order; -1 marks an empty slot.
    int getYuanXing() const { return yuanXing_; }
    void setYuanXing(int value) { yuanXing_ = value; }
    int getFaXing() const { return faXing_; }
    void setFaXing(int value) { faXing_ = value; }
    int getYanJing() const { return yanJing_; }
    void setYanJing(int value) { yanJing_ = value; }
    int getBiZi() const { return biZi_; }
    void setBiZi(int value) { biZi_ = value; }
    int getZui() const { return zui_; }
    void setZui(int value) { zui_ = value; }
    int getEr() const { return er_; }
    void setEr(int value) { er_ = value; }
    int getYiFu() const { return yiFu_; }
    void setYiFu(int value) { yiFu_ = value; }
    int getKuZi() const { return kuZi_; }
    void setKuZi(int value) { kuZi_ = value; }
    int getXie() const { return xie_; }
    void setXie(int value) { xie_ = value; }
    int getShiPin() const { return shiPin_; }
    void setShiPin(int value) { shiPin_ = value; }
    // 1 marks a red-diamond player.
    int getNeiShiPin() const { return neiShiPin_; }
    void setNeiShiPin(int value) { neiShiPin_ = value; }
    int getTaoZhuang() const { return taoZhuang_; }
    void setTaoZhuang(int value) { taoZhuang_ = value; }
    int getErHuan() const { return erHuan_; }
    void setErHuan(int value) { erHuan_ = value; }
    int getXiangLian() const { return xiangLian_; }
    void setXiangLian(int value) { xiangLian_ = value; }
    int getWeiJin() const { return weiJin_; }
    void setWeiJin(int value) { weiJin_ = value; }
    int getWenShen() const { return wenShen_; }
    void setWenShen(int value) { wenShen_ = value; }
    int getBeiJing() const { return beiJing_; }
    void setBeiJing(int value) { beiJing_ = value; }
    // All seventeen at once, in slot order.
    FigureValues figureValues() const;
    void setFigureValue(FigureSlot slot, int value);

    int getPaiMing() const { return paiMing_; }
    void setPaiMing(int paiMing) { paiMing_ = paiMing; }
    // 1 when the account has a figure; 0 while the first-figure screen is due.
    int getFigureFlag() const { return figureFlag_; }
    void setFigureFlag(int figureFlag) { figureFlag_ = figureFlag; }
    const std::string& getRequestURL() const { return requestURL_; }
    void setRequestURL(std::string requestURL) { requestURL_ = std::move(requestURL); }
    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    const std::string& getCDNUrl() const { return cdnUrl_; }
    void setCDNUrl(std::string cdnUrl) { cdnUrl_ = std::move(cdnUrl); }
    // The table left for the prop shop; -1 until the first such exit.
    int getTableId() const { return tableId_; }
    void setTableId(int tableId) { tableId_ = tableId; }
    const std::string& getPetFigureStr() const { return petFigureStr_; }
    void setPetFigureStr(std::string pet) { petFigureStr_ = std::move(pet); }
    const std::string& getCrown() const { return crown_; }
    void setCrown(std::string crown) { crown_ = std::move(crown); }
    const std::string& getLargePic() const { return largePic_; }
    void setLargePic(std::string largePic) { largePic_ = std::move(largePic); }

    // A stored score that the client neither writes nor reads; the net score is getScore.
    int getUserScore() const { return score_; }
    void setScore(int score) { score_ = score; }

    // The net score, wins minus losses: the only input of grades.
    int getScore() const;
    int countGameNumber() const;
    std::string getWinning() const;
    std::string getLosing() const;

    // The first-figure screen's arrows step a face part through its five looks 0 to 4.
    void faXingPrev() { stepLook(faXing_, kPrevStep); }
    void faXingNext() { stepLook(faXing_, kNextStep); }
    void yanJingPrev() { stepLook(yanJing_, kPrevStep); }
    void yanJingNext() { stepLook(yanJing_, kNextStep); }
    void biZiPrev() { stepLook(biZi_, kPrevStep); }
    void biZiNext() { stepLook(biZi_, kNextStep); }
    void zuiPrev() { stepLook(zui_, kPrevStep); }
    void zuiNext() { stepLook(zui_, kNextStep); }
    void erPrev() { stepLook(er_, kPrevStep); }
    void erNext() { stepLook(er_, kNextStep); }

    // Stores the game server's "LoginInfo" reply by position: message[0] is the kind and
    // message[i] the i-th field. Missing fields store 0, or the empty text for the crown.
    void fillFromLoginInfo(std::span<const std::string> message);

private:
    std::array<int*, kFigureSlotCount> figureFields();

    static constexpr int kPrevStep = 4;
    static constexpr int kNextStep = 1;
    static void stepLook(int& part, int step);
    // The win, loss and escape counts as the decimal texts that GradeCount takes.
    std::array<std::string, 3> countTexts() const;

    int grade_ = 0;
    int uid_ = 0;
    std::string username_;
    std::string pwd_;
    int basemoney_ = 0;
    int gameroomid_ = 0;
    std::string mediaServerUrl_;
    std::string url_;
    std::string projectname_;
    std::optional<std::string> gameSocketIp_;
    int gameSocketPort_ = 0;
    std::optional<std::string> socketCrossPolicyFileIp_;
    int socketCrossPolicyFilePort_ = 0;
    int delaytime_ = 0;
    double silver_ = 0;
    double money_ = 0;
    int win_ = 0;
    int lose_ = 0;
    int escapeNum_ = 0;
    double wangSu0_ = 0;
    double wangSu_ = 0;
    std::string wangSuState_ = WANG_SU_WAIT;
    int yuanXing_ = 0;
    int faXing_ = 0;
    int yanJing_ = 0;
    int biZi_ = 0;
    int zui_ = 0;
    int er_ = 0;
    int yiFu_ = 0;
    int kuZi_ = 0;
    int xie_ = 0;
    int shiPin_ = 0;
    int neiShiPin_ = 0;
    int taoZhuang_ = 0;
    int erHuan_ = 0;
    int xiangLian_ = 0;
    int weiJin_ = 0;
    int wenShen_ = 0;
    int beiJing_ = 0;
    int paiMing_ = 0;
    int figureFlag_ = 0;
    std::string requestURL_;
    int idx_ = 0;
    std::string cdnUrl_;
    int tableId_ = -1;
    std::string petFigureStr_;
    std::string crown_ = "-1";
    std::string largePic_;
    int score_ = 0;
};

}  // namespace zado::entity
