// The screens' event names are the ones both sides of each seam use; they keep the texts the
// game has always raised, so a slip in a declaration shows here rather than nowhere.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "killpetfigure/ZadoPetFigureMain.h"
#include "killrw/RenWuXingXiangUI.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/ui/community/ForumScreen.h"
#include "zado/ui/community/HunLiDianTangScreen.h"
#include "zado/ui/lobby/FindRoomUI.h"
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/lobby/PaiHangBangPane.h"
#include "zado/ui/lobby/YouXiDaTingUI.h"
#include "zado/ui/shell/BottomFunctionUI.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/LoginInRegisterAndriodUI.h"
#include "zado/ui/shell/LoginScreen.h"
#include "zado/ui/shell/LoginTextUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/ui/shell/OstrelLoginUI.h"
#include "zado/ui/shell/PostGoPageConutTextUI.h"
#include "zado/ui/shell/RegisterForOstrelUI.h"
#include "zado/ui/shell/SavePassToggle.h"
#include "zado/ui/shell/SystemInfomationForm.h"
#include "zado/ui/shop/PropBuyDiaUI.h"
#include "zado/ui/shop/PropCellUI.h"
#include "zado/ui/shop/ShopScreen.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/DefinitionEventName.h"

namespace {

// One row of the first table: the constant a screen declares, next to the text it must hold. The
// reference member makes a row impossible to reassign, which suits a table that is built once and
// only read.
struct NamedEvent {
    // Held by reference, so a row looks at the declared constant itself and makes no copy of a
    // std::string. Whatever it is bound to has to live as long as the row. A std::string_view
    // constant would not compile here, because it does not convert to std::string implicitly;
    // constants of that type fit the pair table of the second test instead.
    const std::string& declared;
    // The expected text is written out as a literal in each row and is not derived from the
    // constant, otherwise a changed declaration would change both sides and still compare equal. A
    // literal lasts for the whole run, so the view stays valid.
    std::string_view text;
};

// Walks a table of declared constants and literals. Three texts stand in it twice, because two
// classes declare them separately: ShopScreen's kPropBuyConfirm, kPropBuyCancel and kBuyProp must
// equal PropBuyDiaUI's kConfirm and kCancel and PropCellUI's kBuyProp. Both rows of such a pair
// are needed. If only one of the declarations were edited, one side would raise a text that the
// other no longer declares, and the row of the edited one fails.
TEST(ScreenEventNamesTest, EachSeamDeclaresTheTextsItsScreensRaise) {
    // The texts cannot be worked out from the constants' names, so copy them letter by letter when
    // adding a row: kRevokeApply is "ClickCancelBtnEvent" and kLeaderboards is
    // "ClickPaiHangBtnEvent". Case differs too, with "Click" in the family and forum rows and
    // "click" in most shop rows, and is part of the text. The array takes its size from its rows,
    // so a new event needs just its row, and a constant without a row is not compared here.
    const NamedEvent events[] = {
        {zado::ui::community::FamilyScreen::Events::kNoFamilyJoin, "ClickNoFamilyJoinBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kFamilyMember, "ClickFamilyMemberEvent"},
        {zado::ui::community::FamilyScreen::Events::kModifyNotice, "ModifyNoticeEvent"},
        {zado::ui::community::FamilyScreen::Events::kLeaderWay, "ClickLeaderWayBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kRecruitMember, "ClickRecruitMemberBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kQuitFamily, "ClickQuitFamilyBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kPromotion, "ClickPromotionBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kDemotion, "ClickDemotionBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kFire, "ClickFireBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kAuthority, "ClickAuthorityBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kModifyPassword, "ClickModifyPasswordBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kFamilyAssign, "ClickFamilyAssignBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kFamilyDismiss, "ClickFamilyDismissBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kConfirmModifyPassword,
         "ConfirmModifyFamilyPassword"},
        {zado::ui::community::FamilyScreen::Events::kConfirmAssign, "ConfirmAssignFamily"},
        {zado::ui::community::FamilyScreen::Events::kConfirmDismiss, "ConfirmDismissFamily"},
        {zado::ui::community::FamilyScreen::Events::kConfirmQuit, "ConfirmQuitFamilyEvent"},
        {zado::ui::community::FamilyScreen::Events::kQuitMess, "QuitFamilyMessEvent"},
        {zado::ui::community::FamilyScreen::Events::kAgreeApply, "ClickAgreeBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kRefuseApply, "ClickRefuseBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kVerifyApplyMess, "VerifyApplyMessEvent"},
        {zado::ui::community::FamilyScreen::Events::kApplyJoin, "ClickApplyBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kRevokeApply, "ClickCancelBtnEvent"},
        {zado::ui::community::FamilyScreen::Events::kCreateFamily, "ClickCreateFamilyBtn"},
        {zado::ui::community::FamilyScreen::Events::kConfirmCreateFamily, "ConfirmCreateFamily"},
        {zado::ui::community::FamilyScreen::Events::kMyFamilyTab, "ClickMyFamilyTabEvent"},
        {zado::ui::community::FamilyScreen::Events::kFamilyListTab, "ClickFamilyListTabEvent"},
        {zado::ui::community::FamilyScreen::Events::kClose, "ClickFamilyCloseBtnEvent"},
        {zado::ui::community::ForumScreen::Events::kPageUp, "ClickPostPageUpEvent"},
        {zado::ui::community::ForumScreen::Events::kPageDown, "ClickPostPageDownEvent"},
        {zado::ui::community::ForumScreen::Events::kGo, "ClickPostGoEvent"},
        {zado::ui::community::ForumScreen::Events::kSendPostBtn, "ClickSendPostBtnEvent"},
        {zado::ui::community::ForumScreen::Events::kCreatePost, "ClickCreatePostEvent"},
        {zado::ui::community::ForumScreen::Events::kOpenPost, "ClickOpenPostEvent"},
        {zado::ui::community::ForumScreen::Events::kDeletePost, "ClickDeletePostEvent"},
        {zado::ui::community::ForumScreen::Events::kReplyPage, "ClickPostReplyPageEvent"},
        {zado::ui::community::ForumScreen::Events::kSendReply, "ClickSendPostReplyEvent"},
        {zado::ui::community::ForumScreen::Events::kDeleteReply, "ClickDeletePostReplyEvent"},
        {zado::ui::community::ForumScreen::Events::kClose, "ClickPostCloseEvent"},
        {zado::ui::community::HunLiDianTangScreen::Events::kZhuFuPH, "HunLiDianTangZhuFuPH"},
        {zado::ui::community::HunLiDianTangScreen::Events::kShiJianPH, "HunLiDianTangShiJianPH"},
        {zado::ui::community::HunLiDianTangScreen::Events::kLeft, "clickHunYinDianTangLeftBtn"},
        {zado::ui::community::HunLiDianTangScreen::Events::kRight, "clickHunYinDianTangRightBtn"},
        {zado::ui::community::HunLiDianTangScreen::Events::kSendZF, "clickHunYinDianTangSendZFBtn"},
        {zado::ui::community::HunLiDianTangScreen::Events::kSendZhuFuQueDing,
         "clickHunYinDianTangSendZhuFuQueDingBtn"},
        {zado::ui::community::HunLiDianTangScreen::Events::kClose, "closeHunLiDianTang"},
        {zado::ui::lobby::LobbyShell::Events::kSelectGame, "ClickSelectGameEvent"},
        {zado::ui::lobby::LobbyShell::Events::kLeaderboards, "ClickPaiHangBtnEvent"},
        {zado::ui::shop::ShopScreen::Events::kTuiJian, "clickTuiJianBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kDaoJu, "clickDaoJuBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kFuZhuang, "clickFuZhuangBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kTaoZhuang, "clickTaoZhuangBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kFaXing, "clickFaXingBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kWuGuan, "clickWuGuanBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kShouShi, "clickShouShiBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kWuPinPic, "clickWuPinPic"},
        {zado::ui::shop::ShopScreen::Events::kGouMai, "clickGouMaiBtn"},
        {zado::ui::shop::ShopScreen::Events::kZengSong, "clickZengSongBtn"},
        {zado::ui::shop::ShopScreen::Events::kWuPinOver, "overWuPinPic"},
        {zado::ui::shop::ShopScreen::Events::kWuPinOut, "outWuPinPic"},
        {zado::ui::shop::ShopScreen::Events::kBuyProp, "clickBuyPropBtn"},
        {zado::ui::shop::ShopScreen::Events::kPropBuyConfirm, "clickPropBuyQDBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kPropBuyCancel, "clickPropBuyCancelBtnPic"},
        {zado::ui::shop::ShopScreen::Events::kClose, "clickShopUICloseBtn"},
        {zado::ui::shop::PropBuyDiaUI::Events::kConfirm, "clickPropBuyQDBtnPic"},
        {zado::ui::shop::PropBuyDiaUI::Events::kCancel, "clickPropBuyCancelBtnPic"},
        {zado::ui::shop::PropCellUI::Events::kPropSImg, "clickPropSImg"},
        {zado::ui::shop::PropCellUI::Events::kBuyProp, "clickBuyPropBtn"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kYiFu, "clickYiFuBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kKuZi, "clickKuZiBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kXie, "clickXieBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kWeiJin, "clickWeiJinBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kYanJing, "clickYanJingBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kBiZi, "clickBiZiBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kEr, "clickErBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kZui, "clickZuiBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kErHuan, "clickErHuanBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kXiangLian, "clickXiangLianBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kShiPin, "clickShiPinBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kNeiShiPin, "clickNeiShiPinBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kBeiJing, "clickBeiJingBtnPic"},
        {zado::ui::wardrobe::ChildMenuUI::Events::kWenShen, "clickWenShenBtnPic"},
    };
    // Goes through the rows by reference. The order of the rows has no influence on the result, so
    // they can be grouped by screen.
    for (const NamedEvent& event : events) {
        // Compares length and characters, case included: "ClickPostGoEvent" against
        // "clickPostGoEvent" would fail. An expectation is used instead of an assertion so that
        // one wrong row does not hide those after it. The failure message prints both texts, which
        // is enough to find the row without a trace of its index.
        EXPECT_EQ(event.declared, event.text);
    }
}

// The shell's widgets, what the lobby controller and the hall raise for their owners, the one
// text of the shared event table that its own test leaves out, and the two names the pet
// composer gives texts of that table.
TEST(ScreenEventNamesTest, TheShellsWidgetsAndTheLobbysOwnEventsKeepTheirTexts) {
    using zado::util::DefinitionEventName;
    namespace shell = zado::ui::shell;
    namespace lobby = zado::ui::lobby;
    // Views on both sides let this table take constants of several types, since std::string,
    // std::string_view and const char* all convert to a view. Nothing but the views is copied into
    // the vector, so the constants must outlive it. Here too the names do not give the texts:
    // kCloseQuitEvent is "CloseTuiChuEvent" and kOkEvent is "clickMsgQDBtnPic". SavePassToggle's
    // two are easy to swap, as turning on raises "ClickSavePassEvent" and turning off raises
    // "ClickSavePassSelEvent"; a swap would compile and be caught only by comparing texts.
    const std::vector<std::pair<std::string_view, std::string_view>> events = {
        {shell::BottomFunctionUI::CLICK_DISCOVER_NORMAL, "ClickDiscoverNormal"},
        {shell::BottomFunctionUI::CLICK_LOBBY_NORMAL, "ClickLobbyNormal"},
        {shell::BottomFunctionUI::CLICK_PERSONAL_NORMAL, "ClickPersonalNormal"},
        {shell::BottomFunctionUI::CLICK_BACK_BTN, "ClickBackBtn"},
        {shell::CommonAskForm::kShowEvent, "ShowAskForm"},
        {shell::CommonAskForm::kCloseQuitEvent, "CloseTuiChuEvent"},
        {zado::userplayer::ChoiceSeat::SHOW_ENTER_GAME_ROOM_INFO, "ShowEnterGameRoomInfo"},
        {zado::userplayer::ChoiceSeat::LOBBY_DATA_FAILED, "LobbyDataFailed"},
        {lobby::GameLobbyTableInfoRealListUI::ENTER_GAME_ROOM_EVENT, "EnterGameRoom"},
        {lobby::GameLobbyTableInfoRealListUI::RESET_SCROLL_CONTAINER_EVENT,
         "ResetScrollContainerEvent"},
        {lobby::GameLobbyTableInfoRealListUI::UPDATE_TABLE_INFO_EVENT, "UpdateTableInfoEvent"},
        {lobby::YouXiDaTingUI::FIND_ROOM_NULL_EVENT, "FindRoomNullEvent"},
        {lobby::FindRoomUI::CLICK_FIND_ROOM_BTN_EVENT, "ClickFindRoomBtnEvent"},
        {lobby::FindRoomUI::CLICK_CLOSE_BTN_EVENT, "ClickCloseBtnEvent"},
        {lobby::PaiHangBangPane::CLOSE_PAI_HANG_BANG_EVENT, "ClosePaiHangBangEvent"},
        {killrw::RenWuXingXiangUI::IS_CHANGE_SUIT_EVENT, "IsChangeSuitEvent"},
        {shell::LoginScreen::kLoginEvent, "ClickLoginBtn"},
        {shell::LoginScreen::kRegisterEvent, "ClickRegisterBtn"},
        {shell::LoginScreen::kUpdatePassEvent, "ClickUpdatePassBtn"},
        {shell::SavePassToggle::kTurnedOnEvent, "ClickSavePassEvent"},
        {shell::SavePassToggle::kTurnedOffEvent, "ClickSavePassSelEvent"},
        {shell::LoginTextUI::kUserNameUpdatedEvent, "UpdateUserNameTextEvent"},
        {shell::LoginTextUI::kPasswdUpdatedEvent, "UpdatePasswdTextEvent"},
        {shell::LoginTextUI::kRemoveEvent, "RemoveLoginTextUIEvent"},
        {shell::LoginInRegisterAndriodUI::kClickZhuceBtnEvent, "ClickZhuceBtn"},
        {shell::LoginInRegisterAndriodUI::kCloseBtnEvent, "CloseBtnEvent"},
        {shell::OstrelLoginUI::kTryToOstrelUserLoginEvent, "TryToOstrelUserLoginEvent"},
        {shell::OstrelLoginUI::kTryToKiboUserLoginEvent, "TryToKiboUserLoginEvent"},
        {shell::OstrelLoginUI::kTryToSornaUserLoginEvent, "TryToSornaUserLoginEvent"},
        {shell::RegisterForOstrelUI::kOstrelUserZhuceEvent, "OstrelUserZhuceEvent"},
        {shell::PostGoPageConutTextUI::kCloseEvent, "ClosePostGoPageCountUI"},
        {shell::LaBaUI::kAddEvent, "AddXiaoLaBaUI"},
        {shell::SystemInfomationForm::kAddEvent, "AddSystemInfomationForm"},
        {shell::MessageSimUI::kAddEvent, "AddMessageSimUI"},
        {shell::MsgDiaUI::kOkEvent, "clickMsgQDBtnPic"},
        {killpetfigure::ZadoPetFigureMain::LOAD_PET_COMPLETE_EVENT, "LoadPetCompleteEvent"},
        {killpetfigure::ZadoPetFigureMain::PET_MOTION_PLAY_OVER_EVENT, "PetMotionPlayOverEvent"},
        {DefinitionEventName::PROPBUYSUCCESS, "PropBuySuccess"},
    };
    // The binding follows the order inside the pair, constant first and literal second. Both
    // members have the same type, so the compiler would not notice a row written the other way
    // round; it would still compare correctly, but the failure message would then show the two
    // texts under the wrong names.
    for (const auto& [declared, text] : events) {
        // Both sides are views, so the characters are compared and not the addresses. With plain
        // const char* on both sides the same macro would compare pointers, and equal texts stored
        // in different places could fail.
        EXPECT_EQ(declared, text);
    }
}

}  // namespace
