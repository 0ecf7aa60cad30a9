#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/community/AllFamilyUI.h"
#include "zado/ui/community/AssignFamilyUI.h"
#include "zado/ui/community/AuthorityListUI.h"
#include "zado/ui/community/CommunityFrame.h"
#include "zado/ui/community/CreateFamilyUI.h"
#include "zado/ui/community/DismissFamilyUI.h"
#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyMemberOptionUI.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/ui/community/LeaderWayAllBtnUI.h"
#include "zado/ui/community/ModifyFamilyPasswordUI.h"
#include "zado/ui/community/MyFamilyUI.h"
#include "zado/ui/community/QuitFamilyUI.h"
#include "zado/ui/community/VerifyApplyUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::community {

// The family screen's views, built once: the two tabs with their looks and the close button,
// the member pop-up, the leader tools menu, the rights overview, the four dialogs and the
// message box. The 480 x 320 layout is shown 1.5 times larger, across the 720-wide design
// screen and centred on its height. The cover over the rest of the design screen shows with the
// tabs: with both tabs hidden the lobby beneath stays usable. Every event of its views is raised
// again on the screen itself.
class FamilyScreenUI : public FamilyScreen {
public:
    static constexpr double kScale = CommunityFrame::kScale;
    // The pop-up stays inside these edges of the design screen.
    static constexpr double kPopUpRight = FamilyArt::kDesignWidth - 18;
    static constexpr double kPopUpBottom = FamilyArt::kDesignHeight - 15;
    static constexpr double kPopUpGap = 5;

    static constexpr double kTop = CommunityFrame::kTop;

    explicit FamilyScreenUI(platform::EventLoop& loop);

    std::shared_ptr<platform::DisplayObject> view() override { return root_; }
    void removeAllUI() override;
    void showMyFamily(const Members& members, const entity::ZadoFamilyEntity& family,
                      int position) override;
    void showNoFamily() override;
    void showAllFamily(const Families& families, int position) override;
    std::string getOptionFid() const override { return allFamilyUI_->getOptionFid(); }
    void showApplyOrRevokeBtn(const std::string& flag, const std::string& fid) override {
        allFamilyUI_->showApplyOrRevokeBtn(flag, fid);
    }
    FamilyCreation getFamilyCreation() const override;
    void close() override;
    void setMessage(std::string_view text) override;
    int getChoseIndex() const override { return myFamilyUI_->getChoseIndex(); }
    void removeFamilyMemberOptionUI() override;
    void openFamilyMemberOption(const std::string& uid, MemberButtons buttons) override;
    std::string getMemberOptionUid() const override { return memberOption_->getUid(); }
    void toggleLeaderWay() override;
    void openDialog(Dialog dialog) override;
    void closeDialog(Dialog dialog) override;
    PasswordChange getPasswordChange() const override;
    std::string getAssignToName() const override { return assign_->getAssignToName(); }
    std::string getAssignPassword() const override { return assign_->getPassword(); }
    bool isDismissQuitText() const override { return dismiss_->isInputQuitText(); }
    std::string getDismissPassword() const override { return dismiss_->getPassword(); }
    std::string getModifyNotice() const override { return myFamilyUI_->getModifyNotice(); }
    void modifyNoticeComplete() override { myFamilyUI_->modifyNoticeComplete(); }
    void showApplyMemberList(const std::vector<entity::ZadoFamilyApplyEntity>& list) override;
    std::string getStrOptionUid() const override { return verifyApply_->getStrOptionUid(); }
    void removeApplicants(const std::string& uids) override {
        verifyApply_->agreeApplyComplete(uids);
    }

    const std::shared_ptr<MyFamilyUI>& myFamilyUI() const { return myFamilyUI_; }
    const std::shared_ptr<FamilyMemberOptionUI>& memberOption() const { return memberOption_; }
    const std::shared_ptr<LeaderWayAllBtnUI>& leaderWay() const { return leaderWay_; }
    const std::shared_ptr<VerifyApplyUI>& verifyApply() const { return verifyApply_; }
    const std::shared_ptr<AllFamilyUI>& allFamilyUI() const { return allFamilyUI_; }

private:
    using View = std::shared_ptr<platform::DisplayObject>;

    void relay(platform::DisplayObject& source, const std::string& event);
    View tabLook(const std::string& symbol, double x, const std::string& event);
    void removeAllBtn();
    // The look of each tab and the close button.
    void showLooks(bool myFamilyOn);
    View dialogView(Dialog dialog) const;
    // A touch that begins outside the open pop-up takes the focus from it.
    void touchBegan(const platform::TouchEvent& event);

    std::shared_ptr<platform::Sprite> root_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<MyFamilyUI> myFamilyUI_;
    std::shared_ptr<AllFamilyUI> allFamilyUI_ = std::make_shared<AllFamilyUI>();
    View myFamilyOff_;
    View myFamilyOn_;
    View familyListOff_;
    View familyListOn_;
    View closeBtn_;
    // Shown with the close button only: until the family data arrives the screen shows nothing
    // and the lobby beneath stays usable.
    View cover_;
    std::shared_ptr<FamilyMemberOptionUI> memberOption_ = std::make_shared<FamilyMemberOptionUI>();
    std::shared_ptr<LeaderWayAllBtnUI> leaderWay_ = std::make_shared<LeaderWayAllBtnUI>();
    std::shared_ptr<AuthorityListUI> authority_ = std::make_shared<AuthorityListUI>();
    std::shared_ptr<ModifyFamilyPasswordUI> modifyPassword_ =
        std::make_shared<ModifyFamilyPasswordUI>();
    std::shared_ptr<AssignFamilyUI> assign_ = std::make_shared<AssignFamilyUI>();
    std::shared_ptr<DismissFamilyUI> dismiss_ = std::make_shared<DismissFamilyUI>();
    std::shared_ptr<QuitFamilyUI> quit_ = std::make_shared<QuitFamilyUI>();
    std::shared_ptr<CreateFamilyUI> createFamily_ = std::make_shared<CreateFamilyUI>();
    std::shared_ptr<VerifyApplyUI> verifyApply_ = std::make_shared<VerifyApplyUI>();
    std::shared_ptr<shell::MessageSimUI> message_;
    std::vector<platform::Subscription> listening_;
    platform::Subscription popUpFocus_;
};

}  // namespace zado::ui::community
