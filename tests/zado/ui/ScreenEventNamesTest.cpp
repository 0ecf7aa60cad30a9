// The screens' event names are the ones both sides of each seam use; they keep the texts the
// game has always raised, so a slip in a declaration shows here rather than nowhere.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "zado/ui/community/FamilyScreen.h"
#include "zado/ui/community/ForumScreen.h"
#include "zado/ui/community/HunLiDianTangScreen.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/shop/PropBuyDiaUI.h"
#include "zado/ui/shop/PropCellUI.h"
#include "zado/ui/shop/ShopScreen.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"

namespace {

struct NamedEvent {
    const std::string& declared;
    std::string_view text;
};

TEST(ScreenEventNamesTest, EachSeamDeclaresTheTextsItsScreensRaise) {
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
    for (const NamedEvent& event : events) {
        EXPECT_EQ(event.declared, event.text);
    }
}

}  // namespace
