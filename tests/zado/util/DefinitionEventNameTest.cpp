/*
 * Pins the text behind the event type constants, so that a changed or doubled text shows up as a
 * failing test. One table pairs the constants with literal texts; a single loop compares them and
 * gathers the constants in a set, whose size then proves that they differ from one another. The
 * check covers just the constants listed in the table, so a new constant needs a row of its own
 * and a higher count at the end.
 */
#include "zado/util/DefinitionEventName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace zado::util {
namespace {

TEST(DefinitionEventNameTest, EveryTypeCarriesItsExactText) {
    // The expected texts are written out because they can't be derived from the constant names.
    // Some begin with a capital and some don't, as in "BackGameLobby" and "clickSitDown", and some
    // use other words than their constant: CLICKHUNLIDIANTANGBTN holds "clickHunYinDianTangBtn"
    // and KILLGAMELIHUNSUCCESS holds "ZadoGameLiHunSuccess". Renaming a constant is therefore no
    // reason to change its text. The pairs hold std::string, so the comparison is by content and
    // upper and lower case count.
    const std::pair<std::string, std::string> table[] = {
        {DefinitionEventName::CommonBtnClickEvent, "CommonBtnClickEvent"},
        {DefinitionEventName::BACKCHOICETABLE, "BackChoiceTable"},
        {DefinitionEventName::BACKGAMELOBBY, "BackGameLobby"},
        {DefinitionEventName::GOTOGAMELOBBY, "GotoGameLobby"},
        {DefinitionEventName::BIAOQINGOVER, "BiaoQingOver"},
        {DefinitionEventName::VIEWRENWU, "ViewRenWu"},
        {DefinitionEventName::CLICKSITDOWN, "clickSitDown"},
        {DefinitionEventName::OPENPERSONALHOME, "openPersonalHome"},
        {DefinitionEventName::CLICKGAMEUSERNAME, "clickGameUserName"},
        {DefinitionEventName::GOTODAOJUSHANGCHENG, "GotoDaoJuShangCheng"},
        {DefinitionEventName::GOBACKGAME, "GoBackGame"},
        {DefinitionEventName::CLICKYAOQINGHAOYOUBTN, "clickYaoQingHaoYouBtn"},
        {DefinitionEventName::CLICKBANGZHUBTNBTN, "clickBangZhuBtn"},
        {DefinitionEventName::CLICKYOUXIDATINGBTN, "clickYouXiDaTingBtn"},
        {DefinitionEventName::CLICKSHITUXINXIBTN, "clickShiTuXinXiBtn"},
        {DefinitionEventName::CLICKHUNLIDIANTANGBTN, "clickHunYinDianTangBtn"},
        {DefinitionEventName::CLICKFAMILYBTN, "clickFamilyBtn"},
        {DefinitionEventName::CLICKWODETONGJIBTN, "clickWoDeTongJiBtn"},
        {DefinitionEventName::CLICKWODEXINGXIANGBTN, "clickWoDeXingXiangBtn"},
        {DefinitionEventName::CLICKDAOJUSHANGCHENGBTN, "clickDaoJuShangChengBtn"},
        {DefinitionEventName::CLICKPAIHANGBANGBTN, "clickPaiHangBangBtn"},
        {DefinitionEventName::ENTERGAME, "EnterGame"},
        {DefinitionEventName::CLICKLUNTANBTNOPT, "clickLunTanBtnOpt"},
        {DefinitionEventName::CLICKTONGJILIHUNBTN, "ClickTongJiLiHunBtn"},
        {DefinitionEventName::KILLGAMELIHUNSUCCESS, "ZadoGameLiHunSuccess"},
        {DefinitionEventName::HUNLIDIANTANGSHIJIANPH, "HunLiDianTangShiJianPH"},
        {DefinitionEventName::HUNLIDIANTANGZHUFUPH, "HunLiDianTangZhuFuPH"},
        {DefinitionEventName::CLOSEHUNLIDIANTANG, "closeHunLiDianTang"},
        {DefinitionEventName::CLICKHUNYINDIANTANGLEFTBTN, "clickHunYinDianTangLeftBtn"},
        {DefinitionEventName::CLICKHUNYINDIANTANGRIGHTBTN, "clickHunYinDianTangRightBtn"},
        {DefinitionEventName::CLICKHUNYINDIANTANGSENDZFBTN, "clickHunYinDianTangSendZFBtn"},
        {DefinitionEventName::CLICKHUNYINDIANTANGSENDZHUFUQUEDINGBTN,
         "clickHunYinDianTangSendZhuFuQueDingBtn"},
        {DefinitionEventName::CLICKMSGCONFIRMQDBTN, "clickMsgConfirmQDBtn"},
        {DefinitionEventName::CLICKSHOPUICLOSEBTN, "clickShopUICloseBtn"},
        {DefinitionEventName::CLICKMYFIGUREUICLOSEBTN, "clickMyFigureUICloseBtn"},
        {DefinitionEventName::CLICKFRIENDCENTERBTN, "clickFriendCenterBtn"},
        {DefinitionEventName::ClickTaskBtnEvent, "clickTaskBtnEvent"},
        {DefinitionEventName::ReceiveAwardCompleteEvent, "ReceiveAwardCompleteEvent"},
        {DefinitionEventName::TaskBtnShineEvent, "TaskBtnShineEvent"},
        {DefinitionEventName::ClickFlowBottleBtnEvent, "ClickFlowBottleBtnEvent"},
        {DefinitionEventName::ThrowBottleCompleteEventName, "ThrowBottleCompleteEventName"},
        {DefinitionEventName::InitBottleCompleteEventName, "InitBottleCompleteEventName"},
        {DefinitionEventName::QuickEnterGameEvent, "QuickEnterGameEvent"},
        {DefinitionEventName::ClickChatInputChatTypePicEvent, "ClickChatInputChatTypePicEvent"},
        {DefinitionEventName::ClickWuPinEvent, "ClickWuPinEvent"},
        {DefinitionEventName::CLOSE_MY_RECORD_EVENT, "CloseMyRecordEvent"},
        {DefinitionEventName::SetChatMsgCountEvent, "SetChatMsgCountEvent"},
        {DefinitionEventName::LoadPetCompleteEvent, "LoadPetCompleteEvent"},
        {DefinitionEventName::PetMotionPlayOverEvent, "PetMotionPlayOverEvent"},
        {DefinitionEventName::LoadByteResouceCompleteEvent, "LoadByteResouceCompleteEvent"},
    };
    // A set keeps one copy of equal strings, so two constants with the same text leave it smaller
    // than the table.
    std::set<std::string> distinct;
    for (const auto& [constant, text] : table) {
        // EXPECT rather than ASSERT lets the loop run on, so one run reports every wrong text and
        // the set is still filled for the count below.
        EXPECT_EQ(constant, text);
        distinct.insert(constant);
    }
    // The table has 50 rows. If two of the constants shared a text, the set would hold 49 and the
    // test would fail even if both rows matched their expected text.
    EXPECT_EQ(distinct.size(), 50u) << "no two events share a type";
}

}  // namespace
}  // namespace zado::util
