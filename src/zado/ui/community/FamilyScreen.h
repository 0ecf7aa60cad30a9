#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "zado/entity/ZadoFamilyApplyEntity.h"
#include "zado/entity/ZadoFamilyEntity.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"

namespace zado::ui::community {

// The family screen as its controller drives it: the two tabs, the member pop-up, the leader
// tools and their dialogs, and the message box. The views raise the events below on view(),
// with no data; the controller reads what it needs through the getters.
class FamilyScreen {
public:
    using Members = std::vector<entity::ZadoFamilyMemberEntity>;
    // The listed families, shared by the lists and the rows that show them.
    using Families = std::vector<std::shared_ptr<entity::ZadoFamilyEntity>>;

    struct Events {
        static inline const std::string kNoFamilyJoin = "ClickNoFamilyJoinBtnEvent";
        static inline const std::string kFamilyMember = "ClickFamilyMemberEvent";
        static inline const std::string kModifyNotice = "ModifyNoticeEvent";
        static inline const std::string kLeaderWay = "ClickLeaderWayBtnEvent";
        static inline const std::string kRecruitMember = "ClickRecruitMemberBtnEvent";
        static inline const std::string kQuitFamily = "ClickQuitFamilyBtnEvent";
        static inline const std::string kPromotion = "ClickPromotionBtnEvent";
        static inline const std::string kDemotion = "ClickDemotionBtnEvent";
        static inline const std::string kFire = "ClickFireBtnEvent";
        static inline const std::string kAuthority = "ClickAuthorityBtnEvent";
        static inline const std::string kModifyPassword = "ClickModifyPasswordBtnEvent";
        static inline const std::string kFamilyAssign = "ClickFamilyAssignBtnEvent";
        static inline const std::string kFamilyDismiss = "ClickFamilyDismissBtnEvent";
        static inline const std::string kConfirmModifyPassword = "ConfirmModifyFamilyPassword";
        static inline const std::string kConfirmAssign = "ConfirmAssignFamily";
        static inline const std::string kConfirmDismiss = "ConfirmDismissFamily";
        static inline const std::string kConfirmQuit = "ConfirmQuitFamilyEvent";
        static inline const std::string kQuitMess = "QuitFamilyMessEvent";
        static inline const std::string kAgreeApply = "ClickAgreeBtnEvent";
        static inline const std::string kRefuseApply = "ClickRefuseBtnEvent";
        static inline const std::string kVerifyApplyMess = "VerifyApplyMessEvent";
        static inline const std::string kApplyJoin = "ClickApplyBtnEvent";
        static inline const std::string kRevokeApply = "ClickCancelBtnEvent";
        static inline const std::string kCreateFamily = "ClickCreateFamilyBtn";
        static inline const std::string kConfirmCreateFamily = "ConfirmCreateFamily";
        // The off looks of the two tabs and the close button.
        static inline const std::string kMyFamilyTab = "ClickMyFamilyTabEvent";
        static inline const std::string kFamilyListTab = "ClickFamilyListTabEvent";
        static inline const std::string kClose = "ClickFamilyCloseBtnEvent";
    };

    // The rights overview and the four dialogs laid over the screen.
    enum class Dialog { Authority, ModifyPassword, Assign, Dismiss, Quit, CreateFamily };
    // What the member pop-up offers.
    enum class MemberButtons { All, PromotionOff, DemotionOff, None };

    struct FamilyCreation {
        std::string name;
        std::string nickname;
        std::string password1;
        std::string password2;
    };

    struct PasswordChange {
        std::string oldPassword;
        std::string newPassword1;
        std::string newPassword2;
    };

    virtual ~FamilyScreen() = default;

    virtual std::shared_ptr<platform::DisplayObject> view() = 0;

    // Takes the leader tools menu off and hides both tab views.
    virtual void removeAllUI() = 0;
    // Fills and shows the my-family tab with its look on. Position 0 needs neither the family
    // nor the list and shows the no-family picture.
    virtual void showMyFamily(const Members& members, const entity::ZadoFamilyEntity& family,
                              int position) = 0;
    virtual void showNoFamily() = 0;
    // Fills and shows the family-list tab with its look on.
    virtual void showAllFamily(const Families& families, int position) = 0;
    // The family id of the last apply or cancel press of the list.
    virtual std::string getOptionFid() const = 0;
    // The first shown row of the family takes the apply flag ("0" shows apply, else cancel).
    virtual void showApplyOrRevokeBtn(const std::string& flag, const std::string& fid) = 0;
    virtual FamilyCreation getFamilyCreation() const = 0;
    // Takes the screen off its parent.
    virtual void close() = 0;
    // The message box: a new text replaces the shown one.
    virtual void setMessage(std::string_view text) = 0;

    // The index of the member row tapped last.
    virtual int getChoseIndex() const = 0;
    // The pop-up goes unless it holds the focus.
    virtual void removeFamilyMemberOptionUI() = 0;
    // Opens the pop-up for the member beside the point of the last row tap.
    virtual void openFamilyMemberOption(const std::string& uid, MemberButtons buttons) = 0;
    virtual std::string getMemberOptionUid() const = 0;

    // Lays the leader tools menu over the screen, or takes it off when it is there.
    virtual void toggleLeaderWay() = 0;
    // Opens the view over the screen, emptied (the rights overview on the leader's picture).
    virtual void openDialog(Dialog dialog) = 0;
    virtual void closeDialog(Dialog dialog) = 0;

    // The dialogs' values, as their confirm left them.
    virtual PasswordChange getPasswordChange() const = 0;
    virtual std::string getAssignToName() const = 0;
    virtual std::string getAssignPassword() const = 0;
    virtual bool isDismissQuitText() const = 0;
    virtual std::string getDismissPassword() const = 0;

    // The review window, filled with the applicants and put on top of the screen.
    virtual void showApplyMemberList(const std::vector<entity::ZadoFamilyApplyEntity>& list) = 0;
    // The uid list of the review window's last decision.
    virtual std::string getStrOptionUid() const = 0;
    // The review window drops the applicants of the uid list ("12,34," or "12").
    virtual void removeApplicants(const std::string& uids) = 0;

    // The notice field's text, and keeping it as the family's notice after a successful save.
    virtual std::string getModifyNotice() const = 0;
    virtual void modifyNoticeComplete() = 0;
};

}  // namespace zado::ui::community
