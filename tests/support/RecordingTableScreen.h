/*
 * Turns every command given to a table screen into one line of text, and answers questions from
 * plain fields that a test sets beforehand. Commands run through record(), which counts the call
 * and, unless only counting, appends its name and arguments to the log; nothing is drawn. Control
 * getters run through control(), which builds a view under the getter's name once and returns the
 * same one from then on, so the engine's listeners and a test's taps meet on one object. Apart
 * from the chat type, no command changes what a getter returns.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::testsupport {

// The table screen as the engine's tests see it: every operation called, in order, as its name
// and its arguments in text ("setTime(60, 1)"); the player's choices are the public fields that
// the getters read; each control is a named view of its own, built on first use, so that a test
// can tap it.
class RecordingTableScreen final : public ui::table::TableScreen {
public:
    // Texts: every call as its text, as the tests read them. CountOnly: the calls are counted
    // and not written, so that the engine's benchmark measures the engine and not the writing.
    enum class Keep { Texts, CountOnly };

    // The mode is fixed for the screen's life, so a log never mixes written and merely counted
    // stretches.
    explicit RecordingTableScreen(Keep keep = Keep::Texts) : keep_(keep) {}
    std::string className() const override { return "RecordingTableScreen"; }

    // The calls whose name is the given one, in order.
    std::vector<std::string> callsOf(std::string_view name) const;
    // The calls whose name is one of the given ones, in order.
    std::vector<std::string> callsOf(const std::vector<std::string_view>& names) const;

    // Public, so a test can clear it between steps. Clearing it leaves callCount as it was, and
    // the two then no longer agree.
    std::vector<std::string> calls;
    // Every call made, written or not.
    std::size_t callCount = 0;
    // The chair fields are answers for the engine, set by the test. The first two start at -1,
    // which is no valid index, while viewChairId starts at 0; a test that depends on a certain
    // chair should set it.
    int clickRenWuChairId = -1;
    int xuanZheRenWuChairId = -1;
    int viewChairId = 0;
    std::string chatText;
    std::string textRoomChat;
    // The one answer that a command also writes: setChatType() replaces it, so a value set by a
    // test lasts only until the engine's next such call.
    int chatType = 1;
    // Recipient name and number are separate from what setAccepterText() is given; that call is
    // logged and leaves both fields alone.
    std::string accepterName;
    std::string accepterNumber;
    int presentId = 0;
    // Stays empty until a test fills it, even after showKickRequestForm() was called with a user
    // id.
    std::string kickUserId;
    std::string proposeUsername;
    std::string fzKickSelectName;
    std::string selNumber;

    // From here on each command logs its own name, spelled as the method is. Tests look calls up
    // by that text, so a renamed method needs its string changed too; the compiler won't notice a
    // mismatch.
    void setCDNUrl(const std::string& url) override { record("setCDNUrl", url); }
    void setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                           const std::string& requestURL, int roomId) override {
        // Arguments keep the order of the signature: table "36", text "房间", address "Zado" and
        // room 1 give "setGameRoomTextUI(36, 房间, Zado, 1)". Texts carry no quotes, so the id "36"
        // looks the same as the number 36.
        record("setGameRoomTextUI", tableId, roomText, requestURL, roomId);
    }
    void initNewGameUI(int tableId) override { record("initNewGameUI", tableId); }
    void initAllText(const std::string& requestURL) override { record("initAllText", requestURL); }
    void showShenFenPaiTextUIByTableId(int tableId) override {
        record("showShenFenPaiTextUIByTableId", tableId);
    }
    // Logs the ticks as given, without any check or arithmetic: a total of 60 with 1 elapsed is
    // "setTime(60, 1)". No clock runs here, so time passes only as the engine reports it.
    void setTime(int totalTicks, int elapsedTicks) override {
        record("setTime", totalTicks, elapsedTicks);
    }
    // A command without arguments still gets its parentheses, "showTime()", and tests must compare
    // with that form.
    void showTime() override { record("showTime"); }
    void removeTime() override { record("removeTime"); }
    void setProgBarValue(int value) override { record("setProgBarValue", value); }
    // Show and remove commands don't cancel each other. Which button would be visible at the end
    // has to be read from the order of the entries, the last one deciding.
    void showRefreshBtn() override { record("showRefreshBtn"); }
    void showRefreshDisBtn() override { record("showRefreshDisBtn"); }
    void showVideoBGPic() override { record("showVideoBGPic"); }
    void showPlayerBigImages(const std::string& url) override {
        record("showPlayerBigImages", url);
    }
    void removePlayerBigImages() override { record("removePlayerBigImages"); }
    void setGameSayUserNameText(const std::string& userName,
                                const std::string& familyNickname) override {
        record("setGameSayUserNameText", userName, familyNickname);
    }
    void setGamePaiMaiNameText(const std::string& names) override {
        record("setGamePaiMaiNameText", names);
    }
    void clickPaiMaiInfoBtn() override { record("clickPaiMaiInfoBtn"); }
    void showPaiMaiFaYanPic() override { record("showPaiMaiFaYanPic"); }
    // The place is logged unchanged, so place 3 reads "showPaiMaiCount(3)", even if no such place
    // exists on a real table.
    void showPaiMaiCount(int place) override { record("showPaiMaiCount", place); }
    void showJieShuPaiMaiPic() override { record("showJieShuPaiMaiPic"); }
    void showJieShuFaYanPic() override { record("showJieShuFaYanPic"); }
    void showDisPaiMaiFaYanPic() override { record("showDisPaiMaiFaYanPic"); }
    // Only an entry in the log: the views that the control getters hand out stay alive and can
    // still be tapped after this call.
    void removeFaYanBtn() override { record("removeFaYanBtn"); }
    void removeLeftDownBtn() override { record("removeLeftDownBtn"); }
    void showQieMaiPic() override { record("showQieMaiPic"); }
    void showQieMaiSelPic() override { record("showQieMaiSelPic"); }
    void showKickPlayerPic() override { record("showKickPlayerPic"); }
    void showKickPlayerUnableBtn() override { record("showKickPlayerUnableBtn"); }
    void showMoFaPic() override { record("showMoFaPic"); }
    void showMoFaDisabledPic() override { record("showMoFaDisabledPic"); }
    void showFangZhuKickPic() override { record("showFangZhuKickPic"); }
    void showFangZhuKickSelPic() override { record("showFangZhuKickSelPic"); }
    void showStartGameBtnPic() override { record("showStartGameBtnPic"); }
    void showStartGameDisBtnPic() override { record("showStartGameDisBtnPic"); }
    void removeStartGameBtn() override { record("removeStartGameBtn"); }
    void removeStartGameDisableBtn() override { record("removeStartGameDisableBtn"); }
    // The flag is written as a word, "showBgMusic(true)" or "showBgMusic(false)", and not as 1 or
    // 0.
    void showBgMusic(bool on) override { record("showBgMusic", on); }
    void setRenWuMessage(const std::string& cdnUrl, int renWuIndex, const std::string& userName,
                         const std::string& card, int siWang, const std::string& renWuStr,
                         int grade, const std::string& familyNickname, const std::string& gmFlg,
                         int isIchair) override {
        // Ten values in signature order. Since an empty text leaves nothing between its
        // separators, a missing family nickname shows as ", , " and the later values keep their
        // places.
        record("setRenWuMessage", cdnUrl, renWuIndex, userName, card, siWang, renWuStr, grade,
               familyNickname, gmFlg, isIchair);
    }
    // Takes the same ten values as setRenWuMessage() but logs under its own name. A lookup of
    // "setRenWuMessage" doesn't return these entries, as the whole name up to the parenthesis must
    // match; a test that wants both asks for both names.
    void setRenWuMessageFirstSitDown(const std::string& cdnUrl, int renWuIndex,
                                     const std::string& userName, const std::string& card,
                                     int siWang, const std::string& renWuStr, int grade,
                                     const std::string& familyNickname, const std::string& gmFlg,
                                     int isIchair) override {
        record("setRenWuMessageFirstSitDown", cdnUrl, renWuIndex, userName, card, siWang, renWuStr,
               grade, familyNickname, gmFlg, isIchair);
    }
    // Chair commands accept any index, negative ones included, because no array stands behind
    // them. A wrong index from the engine therefore shows up as text in the log and not as a
    // crash.
    void setInitRenWuByIndex(int renWuIndex) override { record("setInitRenWuByIndex", renWuIndex); }
    void setChairBG(int index) override { record("setChairBG", index); }
    void removeRenWuChairByIndex(int renWuIndex) override {
        record("removeRenWuChairByIndex", renWuIndex);
    }
    void removeRenWuBGUI(int renWuIndex) override { record("removeRenWuBGUI", renWuIndex); }
    void showShenFen(const std::string& card) override { record("showShenFen", card); }
    void removeAllShenFen() override { record("removeAllShenFen"); }
    void setYouXiRenWuCard(int renWuIndex, const std::string& card) override {
        record("setYouXiRenWuCard", renWuIndex, card);
    }
    // Number and flag together: chair 2 with the flag set gives "showCard(2, true)".
    void showCard(int renWuIndex, bool mcFlg) override { record("showCard", renWuIndex, mcFlg); }
    void showAllCard(const std::string& card, bool mcFlg) override {
        record("showAllCard", card, mcFlg);
    }
    void showLaBaByIndex(int renWuIndex) override { record("showLaBaByIndex", renWuIndex); }
    void removeAllLaba() override { record("removeAllLaba"); }
    void showFangZhuByIndex(int index) override { record("showFangZhuByIndex", index); }
    void removeAllFangZhu() override { record("removeAllFangZhu"); }
    // The chair comes as text here, so whatever the engine passes is logged as it stands, whether
    // one number or a longer string.
    void showPkMC(const std::string& pkPlayer) override { record("showPkMC", pkPlayer); }
    void hidePkMC(const std::string& pkPlayer) override { record("hidePkMC", pkPlayer); }
    void showKongZhenPicByChairId(int chairId) override {
        record("showKongZhenPicByChairId", chairId);
    }
    void removeAllKongZhenPic() override { record("removeAllKongZhenPic"); }
    // The present's id is text in this command, whereas the presentId field that getPresentId()
    // reads is a number; the two are not linked.
    void playPresentMC(int renWuIndex, const std::string& cdnUrl, const std::string& presentId,
                       const std::string& movieafterplayopt) override {
        record("playPresentMC", renWuIndex, cdnUrl, presentId, movieafterplayopt);
    }
    void removePresent(int renWuIndex) override { record("removePresent", renWuIndex); }
    void removeAllPresent() override { record("removeAllPresent"); }
    void playBiaoQing(int renWuIndex, const std::string& cdnUrl,
                      const std::string& biaoQing) override {
        record("playBiaoQing", renWuIndex, cdnUrl, biaoQing);
    }
    // The first and last arguments are texts and the middle one a number, which the log doesn't
    // show: "a", 2 and "5" give "showBtnByChairId(a, 2, 5)".
    void showBtnByChairId(const std::string& shenFen, int chairId,
                          const std::string& pkPlayerChairId) override {
        record("showBtnByChairId", shenFen, chairId, pkPlayerChairId);
    }
    // To check that buttons were cleared before new ones came, ask callsOf() for this name and
    // "showBtnByChairId" together; separate lookups would lose the order between them.
    void removeAllRenWuBtn() override { record("removeAllRenWuBtn"); }
    void removeZevEduPicAndSelPic() override { record("removeZevEduPicAndSelPic"); }
    void removeZiShaPicAndSelPic() override { record("removeZiShaPicAndSelPic"); }
    void removeYanRenPicAndSelPic() override { record("removeYanRenPicAndSelPic"); }
    void removeZhaZhenPicAndSelPic() override { record("removeZhaZhenPicAndSelPic"); }
    void removeAnShaPicAndSelPic() override { record("removeAnShaPicAndSelPic"); }
    void removeTouPiaoPicAndSelPic() override { record("removeTouPiaoPicAndSelPic"); }
    void removeBaoFeiPicAndSelPic() override { record("removeBaoFeiPicAndSelPic"); }
    void setAllClickFlgFalse() override { record("setAllClickFlgFalse"); }
    // Markup is logged as it is, and commas or parentheses inside the text are not escaped.
    // Compare the whole entry, since splitting it at ", " could cut through the message.
    void addChatText(const std::string& html) override { record("addChatText", html); }
    void addTeamChatText(const std::string& html) override { record("addTeamChatText", html); }
    void addChaShaTeamChatText(const std::string& text) override {
        record("addChaShaTeamChatText", text);
    }
    void addSystemTeamChatText(const std::string& text) override {
        record("addSystemTeamChatText", text);
    }
    void addFaGuanChatText(const std::string& text) override { record("addFaGuanChatText", text); }
    void addLaBaMsgText(const std::string& html) override { record("addLaBaMsgText", html); }
    void addNoReadTeamChatCount() override { record("addNoReadTeamChatCount"); }
    // The chair id comes first, so equal words from two chairs make different entries.
    void setChairChatPopText(int chairId, const std::string& chatStr) override {
        record("setChairChatPopText", chairId, chatStr);
    }
    void initChatText(const std::string& requestURL) override {
        record("initChatText", requestURL);
    }
    void showTeamChatTitleById(int id) override { record("showTeamChatTitleById", id); }
    void setGameRoomBG(int index) override { record("setGameRoomBG", index); }
    // The assignment stands outside record(), so the chat type also changes when calls are merely
    // counted, and the engine takes the same path in both modes.
    void setChatType(int kind) override {
        record("setChatType", kind);
        chatType = kind;
    }
    void initInputChatText() override { record("initInputChatText"); }
    void showLiShiJiLu(int kind) override { record("showLiShiJiLu", kind); }
    void showTeamMsg(int kind) override { record("showTeamMsg", kind); }
    void showLaBaMsg() override { record("showLaBaMsg"); }
    void showYouXiJinChengMsg() override { record("showYouXiJinChengMsg"); }
    // The counts arrive as texts. An empty one gives "setJingChaNumText()", which looks just like
    // a call without arguments, while "0" gives "setJingChaNumText(0)".
    void setJingChaNumText(const std::string& count) override {
        record("setJingChaNumText", count);
    }
    void setShaShouNumText(const std::string& count) override {
        record("setShaShouNumText", count);
    }
    void setPingMinNumText(const std::string& count) override {
        record("setPingMinNumText", count);
    }
    void setYNumText(const std::string& count) override { record("setYNumText", count); }
    void setJJNumText(const std::string& count) override { record("setJJNumText", count); }
    void setSLLRNumText(const std::string& count) override { record("setSLLRNumText", count); }
    void setHHDNumText(const std::string& count) override { record("setHHDNumText", count); }
    void setTSNumText(const std::string& count) override { record("setTSNumText", count); }
    void setEMNumText(const std::string& count) override { record("setEMNumText", count); }
    void clearSFNumText() override { record("clearSFNumText"); }
    // Opens nothing that a test could pick from: the choice of present and recipient comes from
    // the presentId, accepterName and accepterNumber fields.
    void showPresentOptionUI(const std::string& webUrl, const std::string& sendUserName,
                             int chairId, const std::string& userName, int hong) override {
        record("showPresentOptionUI", webUrl, sendUserName, chairId, userName, hong);
    }
    void removePresentOptionEvent() override { record("removePresentOptionEvent"); }
    // The list is one argument in brackets with its own separator: bob and neo give
    // "showViewPresentAccepterUI([bob; neo])", and an empty list gives
    // "showViewPresentAccepterUI([])".
    void showViewPresentAccepterUI(const std::vector<std::string>& list) override {
        record("showViewPresentAccepterUI", list);
    }
    void setAccepterText(const std::string& name, const std::string& seat) override {
        record("setAccepterText", name, seat);
    }
    void removeViewPresentAccepterUI() override { record("removeViewPresentAccepterUI"); }
    void showMoFaOptionUI(int grade) override { record("showMoFaOptionUI", grade); }
    void removeMoFaOptionUI() override { record("removeMoFaOptionUI"); }
    void setMoFaOptMessage() override { record("setMoFaOptMessage"); }
    void showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                         const std::string& userName, int win, int lose, const std::string& dengJi,
                         const std::string& familyNickname,
                         const std::string& spouseName) override {
        // Nine values in signature order, with the user id third and the wins and losses after the
        // name: 12 wins and 3 losses stand in the entry as "12, 3".
        record("showDialogRenWu", requestURL, url, uid, userName, win, lose, dengJi, familyNickname,
               spouseName);
    }
    void showDialogPic(int uid, const std::string& url) override {
        record("showDialogPic", uid, url);
    }
    void showKickRequestForm(const std::string& kickUserId, const std::string& text) override {
        record("showKickRequestForm", kickUserId, text);
    }
    void removeKickRequestForm() override { record("removeKickRequestForm"); }
    void showUserProposeNotice(const std::string& userName) override {
        record("showUserProposeNotice", userName);
    }
    // The semicolon inside the list keeps it apart from the text after it: kick list a, b with
    // spectators c gives "setFZKickList([a; b], c)".
    void setFZKickList(const std::vector<std::string>& kickList,
                       const std::string& spectators) override {
        record("setFZKickList", kickList, spectators);
    }
    void setPangGuanZheList(const std::string& names) override {
        record("setPangGuanZheList", names);
    }
    void showFZKickDiaUI(int mode) override { record("showFZKickDiaUI", mode); }
    void removeFZKickDiaUI() override { record("removeFZKickDiaUI"); }
    void showLaBaMsgDiaUI(const std::string& html) override { record("showLaBaMsgDiaUI", html); }
    void removeLaBaMsgDiaUI() override { record("removeLaBaMsgDiaUI"); }
    // The type leads the entry, so the same html shown under types 1 and 2 leaves two different
    // texts.
    void showMsgDiaUI(int type, const std::string& html) override {
        record("showMsgDiaUI", type, html);
    }
    void removeMsgDiaUI() override { record("removeMsgDiaUI"); }
    void showGameOverMsgDiaUI(const std::string& html) override {
        record("showGameOverMsgDiaUI", html);
    }

    // Reading an answer is neither logged nor counted. A test can therefore compare the whole log
    // without caring how often the engine looked at a field.
    int getClickRenWuChairId() const override { return clickRenWuChairId; }
    int getXuanZheRenWuChairId() const override { return xuanZheRenWuChairId; }
    int getViewChairId() const override { return viewChairId; }
    std::string getChatText() const override { return chatText; }
    std::string getTextRoomChat() const override { return textRoomChat; }
    // Gives the value of the last setChatType() call or of the test's own assignment, whichever
    // came later, and 1 before either.
    int getChatType() const override { return chatType; }
    std::string getAccepterName() const override { return accepterName; }
    std::string getAccepterNumber() const override { return accepterNumber; }
    int getPresentId() const override { return presentId; }
    std::string getKickUserId() const override { return kickUserId; }
    std::string getProposeUsername() const override { return proposeUsername; }
    std::string getFZKickSelectName() const override { return fzKickSelectName; }

    // Each control getter passes its own name as the key. Two getters with the same string would
    // share one view, and a tap meant for one would reach the listeners of both.
    Control getTuiChuGameBtn() override { return control<platform::Sprite>("getTuiChuGameBtn"); }
    Control getTableChatBtn() override { return control<platform::Sprite>("getTableChatBtn"); }
    // Input fields are text fields, not plain sprites, so a test can put the words to be sent into
    // the very field that the engine reads.
    InputField getInputChat() override { return control<platform::TextField>("getInputChat"); }
    Control getXiaoLaBaBtn() override { return control<platform::Sprite>("getXiaoLaBaBtn"); }
    // The night controls have keys of their own and are separate views from the day ones, so a
    // test must tap or fill the one that belongs to the phase under test.
    Control getNightTableChatBtn() override {
        return control<platform::Sprite>("getNightTableChatBtn");
    }
    InputField getNightInputChat() override {
        return control<platform::TextField>("getNightInputChat");
    }
    Control getNightXiaoLaBaBtn() override {
        return control<platform::Sprite>("getNightXiaoLaBaBtn");
    }
    Control getRoomChatBtn() override { return control<platform::Sprite>("getRoomChatBtn"); }
    Control getRoomLabaBtn() override { return control<platform::Sprite>("getRoomLabaBtn"); }
    Control getDaLaBaBtn() override { return control<platform::Sprite>("getDaLaBaBtn"); }
    Control getLiShiJiLuBtn() override { return control<platform::Sprite>("getLiShiJiLuBtn"); }
    Control getLaBaMsgBtnPic() override { return control<platform::Sprite>("getLaBaMsgBtnPic"); }
    Control getTeamMsgBtn() override { return control<platform::Sprite>("getTeamMsgBtn"); }
    Control getYouXiJinChengMsgBtn() override {
        return control<platform::Sprite>("getYouXiJinChengMsgBtn");
    }
    // Available at any time, whether or not showPaiMaiFaYanPic() was called before; that the
    // engine showed the button has to be checked in the log.
    Control getPaiMaiFaYanPic() override { return control<platform::Sprite>("getPaiMaiFaYanPic"); }
    Control getJieShuFaYanPic() override { return control<platform::Sprite>("getJieShuFaYanPic"); }
    Control getJieShuPaiMaiBtnPic() override {
        return control<platform::Sprite>("getJieShuPaiMaiBtnPic");
    }
    Control getMoFaPic() override { return control<platform::Sprite>("getMoFaPic"); }
    Control getMagicBtn() override { return control<platform::Sprite>("getMagicBtn"); }
    Control getKickPlayerPic() override { return control<platform::Sprite>("getKickPlayerPic"); }
    Control getFangZhuKickPic() override { return control<platform::Sprite>("getFangZhuKickPic"); }
    Control getRefreshBtn() override { return control<platform::Sprite>("getRefreshBtn"); }
    Control getMaiXuBtn() override { return control<platform::Sprite>("getMaiXuBtn"); }
    Control getPresentBtnPic() override { return control<platform::Sprite>("getPresentBtnPic"); }
    Control getPresentZengSongBtn() override {
        return control<platform::Sprite>("getPresentZengSongBtn");
    }
    // Agreeing and refusing are two views, so a test chooses the answer by which of them it taps.
    Control getKickAgreeBtn() override { return control<platform::Sprite>("getKickAgreeBtn"); }
    Control getKickNOAgreeBtn() override { return control<platform::Sprite>("getKickNOAgreeBtn"); }
    // One view for each gesture from here on: the engine can tell them apart just by the view that
    // was tapped, and a test selects a gesture through its getter.
    Control getMoFaGanTan() override { return control<platform::Sprite>("getMoFaGanTan"); }
    Control getMoFaJiuMing() override { return control<platform::Sprite>("getMoFaJiuMing"); }
    Control getMoFaKongHe() override { return control<platform::Sprite>("getMoFaKongHe"); }
    Control getMoFaLiYou() override { return control<platform::Sprite>("getMoFaLiYou"); }
    Control getMoFaQinPei() override { return control<platform::Sprite>("getMoFaQinPei"); }
    Control getMoFaQuanShuo() override { return control<platform::Sprite>("getMoFaQuanShuo"); }
    Control getMoFaTanBai() override { return control<platform::Sprite>("getMoFaTanBai"); }
    Control getMoFaTiaoJing() override { return control<platform::Sprite>("getMoFaTiaoJing"); }
    Control getMoFaYingXiong() override { return control<platform::Sprite>("getMoFaYingXiong"); }
    // As with the others, the view is built when first asked for, so gestures that neither the
    // engine nor a test touches cost nothing.
    Control getYueLiangChangGe() override {
        return control<platform::Sprite>("getYueLiangChangGe");
    }
    Control getYueLiangDanTiao() override {
        return control<platform::Sprite>("getYueLiangDanTiao");
    }
    Control getYueLiangDaoMei() override { return control<platform::Sprite>("getYueLiangDaoMei"); }
    Control getYueLiangJianXiao() override {
        return control<platform::Sprite>("getYueLiangJianXiao");
    }
    Control getYueLiangShuiJiao() override {
        return control<platform::Sprite>("getYueLiangShuiJiao");
    }
    Control getTaiYangDaKu() override { return control<platform::Sprite>("getTaiYangDaKu"); }
    Control getTaiYangDaXiao() override { return control<platform::Sprite>("getTaiYangDaXiao"); }
    Control getTaiYangDingZhu() override { return control<platform::Sprite>("getTaiYangDingZhu"); }
    Control getTaiYangFaNu() override { return control<platform::Sprite>("getTaiYangFaNu"); }
    Control getTaiYangGanBei() override { return control<platform::Sprite>("getTaiYangGanBei"); }
    Control getZhenTanChiFan() override { return control<platform::Sprite>("getZhenTanChiFan"); }
    Control getZhenTanChongBai() override {
        return control<platform::Sprite>("getZhenTanChongBai");
    }
    Control getZhenTanChuHan() override { return control<platform::Sprite>("getZhenTanChuHan"); }
    Control getZhenTanHaiXiu() override { return control<platform::Sprite>("getZhenTanHaiXiu"); }
    Control getZhenTanJingYa() override { return control<platform::Sprite>("getZhenTanJingYa"); }

    // --- Gift picker's recipient ---
    std::string getSelNumber() const override { return selNumber; }

private:
    // Written by appending, as the engine's benchmark drives the screen too.
    static void write(std::string& out, const std::string& text) { out += text; }
    // Plain decimal digits with a leading minus where needed, so an unset chair reads "-1".
    static void write(std::string& out, int number) { out += std::to_string(number); }
    // Needed beside the int form: for a bool the deleted template below would be the better match,
    // and the call wouldn't compile.
    static void write(std::string& out, bool flag) { out += flag ? "true" : "false"; }
    static void write(std::string& out, const std::vector<std::string>& list);
    // Any other argument type needs a form of its own.
    template <typename T>
    static void write(std::string& out, const T& value) = delete;

    // Takes any number of arguments and picks the write() form for each by its type. A command
    // with a new type, such as double, fails to compile until a form for it is added, instead of
    // being quietly converted to a number or flag.
    template <typename... Args>
    void record(std::string_view name, const Args&... args) {
        // Counted before the mode is looked at, so the total is the same in both modes.
        ++callCount;
        // Leaves before any string is built, which keeps formatting and the growth of the log out
        // of the benchmark's time.
        if (keep_ == Keep::CountOnly) {
            return;
        }
        std::string call(name);
        call += '(';
        // Empty for the first argument and ", " afterwards. The fold below runs from left to
        // right, so 60 and 1 come out as "60, 1". With no arguments the variable is never read,
        // hence the attribute.
        [[maybe_unused]] const char* separator = "";
        ((call += separator, write(call, args), separator = ", "), ...);
        call += ')';
        calls.push_back(std::move(call));
    }

    // The view type must be the same on every call with a given name, since the stored pointer is
    // cast back without a check. Each getter keeps to this by using one fixed type with its own
    // name.
    template <typename View>
    std::shared_ptr<View> control(const std::string& name) {
        // A reference to the map's slot, which is created empty for a new name; assigning to it
        // below is what stores the view for later calls.
        auto& made = controls_[name];
        if (!made) {
            made = std::make_shared<View>();
            // The view carries the getter's name, so it can also be found by that name once it is
            // in a display tree.
            made->setName(name);
        }
        return std::static_pointer_cast<View>(made);
    }

    Keep keep_;
    // Owns the views for the screen's whole life; no command removes an entry, so a listener put
    // on a control stays reachable through its getter.
    std::map<std::string, std::shared_ptr<platform::DisplayObject>> controls_;
};

}  // namespace zado::testsupport
