/*
 * Gathers the event type texts as shared string constants, so that raiser and listener can name
 * the same constant instead of each typing the text. The members are `static inline`, so the
 * program holds one object per text however many source files include the header. They are
 * `std::string` objects that may be built at run time during start-up; an initializer of another
 * global can rely on them only if it comes after these definitions in its own source file.
 */
#pragma once

#include <string>

namespace zado::util {

// The types of the events by which views report to their owners. The text travels, not the
// constant's name, and several names differ from their texts (CLICKHUNLIDIANTANGBTN is
// "clickHunYinDianTangBtn", CLICKBANGZHUBTNBTN "clickBangZhuBtn", CLOSE_MY_RECORD_EVENT
// "CloseMyRecordEvent", ClickTaskBtnEvent "clickTaskBtnEvent"); raisers that write the text
// themselves rely on it being exactly as listed.
class DefinitionEventName {
public:
    // Here name and text are identical, which is not a rule for the class: comparing `std::string`
    // values is case-sensitive, so the text has to be taken from the right-hand side.
    static inline const std::string CommonBtnClickEvent = "CommonBtnClickEvent";
    static inline const std::string BACKCHOICETABLE = "BackChoiceTable";
    static inline const std::string BACKGAMELOBBY = "BackGameLobby";
    static inline const std::string GOTOGAMELOBBY = "GotoGameLobby";
    static inline const std::string BIAOQINGOVER = "BiaoQingOver";
    static inline const std::string VIEWRENWU = "ViewRenWu";
    // This text starts with a small "c", as many of the click events do, while others such as
    // "ClickTongJiLiHunBtn" start with a capital. The first letter cannot be inferred from the
    // constant's name.
    static inline const std::string CLICKSITDOWN = "clickSitDown";
    static inline const std::string OPENPERSONALHOME = "openPersonalHome";
    static inline const std::string CLICKGAMEUSERNAME = "clickGameUserName";
    // Distinct from "clickDaoJuShangChengBtn" below; a listener for one does not receive the other
    // by text.
    static inline const std::string GOTODAOJUSHANGCHENG = "GotoDaoJuShangCheng";
    static inline const std::string GOBACKGAME = "GoBackGame";
    static inline const std::string CLICKYAOQINGHAOYOUBTN = "clickYaoQingHaoYouBtn";
    static inline const std::string CLICKBANGZHUBTNBTN = "clickBangZhuBtn";
    static inline const std::string CLICKYOUXIDATINGBTN = "clickYouXiDaTingBtn";
    static inline const std::string CLICKSHITUXINXIBTN = "clickShiTuXinXiBtn";
    // The text says "HunYin" where the constant says HUNLI, in line with the other
    // "clickHunYinDianTang..." texts further down.
    static inline const std::string CLICKHUNLIDIANTANGBTN = "clickHunYinDianTangBtn";
    static inline const std::string CLICKFAMILYBTN = "clickFamilyBtn";
    static inline const std::string CLICKWODETONGJIBTN = "clickWoDeTongJiBtn";
    static inline const std::string CLICKWODEXINGXIANGBTN = "clickWoDeXingXiangBtn";
    static inline const std::string CLICKDAOJUSHANGCHENGBTN = "clickDaoJuShangChengBtn";
    static inline const std::string CLICKPAIHANGBANGBTN = "clickPaiHangBangBtn";
    static inline const std::string ENTERGAME = "EnterGame";
    static inline const std::string CLICKLUNTANBTNOPT = "clickLunTanBtnOpt";
    // Capital "C" here, unlike the neighbouring click texts.
    static inline const std::string CLICKTONGJILIHUNBTN = "ClickTongJiLiHunBtn";
    // The text begins with "ZadoGame", which the constant's name does not show, so a search for
    // the name will miss places that write the text out.
    static inline const std::string KILLGAMELIHUNSUCCESS = "ZadoGameLiHunSuccess";
    static inline const std::string HUNLIDIANTANGSHIJIANPH = "HunLiDianTangShiJianPH";
    static inline const std::string HUNLIDIANTANGZHUFUPH = "HunLiDianTangZhuFuPH";
    // This text has "HunLi" while the click events that follow have "HunYin"; a shared prefix test
    // would not cover both.
    static inline const std::string CLOSEHUNLIDIANTANG = "closeHunLiDianTang";
    static inline const std::string CLICKHUNYINDIANTANGLEFTBTN = "clickHunYinDianTangLeftBtn";
    static inline const std::string CLICKHUNYINDIANTANGRIGHTBTN = "clickHunYinDianTangRightBtn";
    static inline const std::string CLICKHUNYINDIANTANGSENDZFBTN = "clickHunYinDianTangSendZFBtn";
    // Not an extension of the text above: the two part after "Send", with "ZFBtn" in one and
    // "ZhuFuQueDingBtn" in the other, so they must be compared whole.
    static inline const std::string CLICKHUNYINDIANTANGSENDZHUFUQUEDINGBTN =
        "clickHunYinDianTangSendZhuFuQueDingBtn";
    static inline const std::string CLICKMSGCONFIRMQDBTN = "clickMsgConfirmQDBtn";
    static inline const std::string CLICKSHOPUICLOSEBTN = "clickShopUICloseBtn";
    // A prop card took effect; the shop's card flag says which.
    static inline const std::string PROPBUYSUCCESS = "PropBuySuccess";
    static inline const std::string CLICKMYFIGUREUICLOSEBTN = "clickMyFigureUICloseBtn";
    static inline const std::string CLICKFRIENDCENTERBTN = "clickFriendCenterBtn";
    static inline const std::string ClickTaskBtnEvent = "clickTaskBtnEvent";
    static inline const std::string ReceiveAwardCompleteEvent = "ReceiveAwardCompleteEvent";
    static inline const std::string TaskBtnShineEvent = "TaskBtnShineEvent";
    static inline const std::string ClickFlowBottleBtnEvent = "ClickFlowBottleBtnEvent";
    // The suffix "EventName" is part of the text itself, here and in the next constant, where most
    // neighbours end in "Event".
    static inline const std::string ThrowBottleCompleteEventName = "ThrowBottleCompleteEventName";
    static inline const std::string InitBottleCompleteEventName = "InitBottleCompleteEventName";
    static inline const std::string QuickEnterGameEvent = "QuickEnterGameEvent";
    static inline const std::string ClickChatInputChatTypePicEvent =
        "ClickChatInputChatTypePicEvent";
    static inline const std::string ClickWuPinEvent = "ClickWuPinEvent";
    static inline const std::string CLOSE_MY_RECORD_EVENT = "CloseMyRecordEvent";
    static inline const std::string SetChatMsgCountEvent = "SetChatMsgCountEvent";
    static inline const std::string LoadPetCompleteEvent = "LoadPetCompleteEvent";
    static inline const std::string PetMotionPlayOverEvent = "PetMotionPlayOverEvent";
    static inline const std::string LoadByteResouceCompleteEvent = "LoadByteResouceCompleteEvent";
};

}  // namespace zado::util
