/*
 * Joins the family views into one screen and raises their events again on a single root, so a
 * listener on view() need not know which view sent them. The constructor builds the tabs and wires
 * the relays once, while the pop-up, leader menu, dialogs and review window stay off the root
 * until a call puts them there. For the pop-up and the menu, being a child of the root is what
 * counts as open. Switching tabs takes two calls: removeAllUI hides both views, then a show method
 * fills one and sets the looks.
 */
#include "zado/ui/community/FamilyScreenUI.h"

namespace zado::ui::community {
namespace {

constexpr double kTabLeft = 8;
constexpr double kTabTop = 8;
constexpr double kTabWidth = 107;
constexpr double kTabGap = 4;
constexpr double kCloseSize = 28;
constexpr double kCloseGap = 4;

// Walks up the parent chain, so a view counts as inside itself and a deeply nested child counts
// too. A null view gives false.
bool isInside(const platform::DisplayObject* view, const platform::DisplayObject& ancestor) {
    for (; view != nullptr; view = view->parent()) {
        if (view == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

FamilyScreenUI::FamilyScreenUI(platform::EventLoop& loop)
    : myFamilyUI_(std::make_shared<MyFamilyUI>(loop)),
      message_(std::make_shared<shell::MessageSimUI>(loop)) {
    root_->setName("familyUI");
    cover_ = CommunityFrame::fit(*root_);
    myFamilyUI_->setVisible(false);
    allFamilyUI_->setVisible(false);
    root_->addChild(myFamilyUI_);
    root_->addChild(allFamilyUI_);
    // Each tab has its on and off looks at the same place, and showLooks shows one of the two. The
    // second tab starts at 8 + 107 + 4 = 119. Added after both tab views, the looks lie above
    // them.
    myFamilyOff_ = tabLook("MyFamilyOffBtnPic", kTabLeft, Events::kMyFamilyTab);
    myFamilyOn_ = tabLook("MyFamilyOnBtnPic", kTabLeft, {});
    familyListOff_ =
        tabLook("FamilyListOffBtnPic", kTabLeft + kTabWidth + kTabGap, Events::kFamilyListTab);
    familyListOn_ = tabLook("FamilyListOnBtnPic", kTabLeft + kTabWidth + kTabGap, {});
    closeBtn_ = FamilyArt::button(
        *root_, "GuanBiBtn", FamilyArt::kDesignWidth - kCloseSize - kCloseGap, kCloseGap,
        [this] { root_->dispatchEvent(Events::kClose); }, listening_.emplace_back(), kCloseSize,
        kCloseSize);
    // Must follow the creation of the looks, the close button and the cover, because removeAllBtn
    // dereferences all six.
    removeAllBtn();

    // These relays are wired to the views themselves, so they need no renewal when a view leaves
    // the root and comes back.
    for (const std::string* event :
         {&Events::kNoFamilyJoin, &Events::kFamilyMember, &Events::kModifyNotice,
          &Events::kLeaderWay, &Events::kRecruitMember, &Events::kQuitFamily}) {
        relay(*myFamilyUI_, *event);
    }
    for (const std::string* event : {&Events::kPromotion, &Events::kDemotion, &Events::kFire}) {
        relay(*memberOption_, *event);
    }
    for (const std::string* event : {&Events::kAuthority, &Events::kModifyPassword,
                                     &Events::kFamilyAssign, &Events::kFamilyDismiss}) {
        relay(*leaderWay_, *event);
    }
    relay(*modifyPassword_, Events::kConfirmModifyPassword);
    relay(*assign_, Events::kConfirmAssign);
    relay(*dismiss_, Events::kConfirmDismiss);
    relay(*quit_, Events::kConfirmQuit);
    relay(*quit_, Events::kQuitMess);
    for (const std::string* event :
         {&Events::kAgreeApply, &Events::kRefuseApply, &Events::kVerifyApplyMess}) {
        relay(*verifyApply_, *event);
    }
    for (const std::string* event :
         {&Events::kApplyJoin, &Events::kRevokeApply, &Events::kCreateFamily}) {
        relay(*allFamilyUI_, *event);
    }
    relay(*createFamily_, Events::kConfirmCreateFamily);

    // The message box covers the whole design screen, whatever the scale of the family views.
    CommunityFrame::spanDesignScreen(*message_);
    listening_.push_back(message_->addEventListener(
        shell::MessageSimUI::kAddEvent, [this] { FamilyArt::putOnTop(*root_, message_); }));
    listening_.push_back(root_->addTouchListener(
        platform::TouchType::Begin, [this](platform::TouchEvent& event) { touchBegan(event); }));
}

// The handler keeps a reference to the event name, not a copy, so pass a string that outlives the
// subscription, such as the Events constants. A temporary would dangle.
void FamilyScreenUI::relay(platform::DisplayObject& source, const std::string& event) {
    listening_.push_back(
        source.addEventListener(event, [this, &event] { root_->dispatchEvent(event); }));
}

FamilyScreenUI::View FamilyScreenUI::tabLook(const std::string& symbol, double x,
                                             const std::string& event) {
    // An empty event marks an "on" look: a plain picture without a handler, since its tab is
    // already showing.
    if (event.empty()) {
        return FamilyArt::place(*root_, symbol, x, kTabTop, kTabWidth);
    }
    // The name is captured by value here, so the caller's string may be a temporary.
    return FamilyArt::button(
        *root_, symbol, x, kTabTop, [this, event] { root_->dispatchEvent(event); },
        listening_.emplace_back(), kTabWidth);
}

void FamilyScreenUI::removeAllUI() {
    // The menu is a child of the root, not of the my-family tab, so hiding that tab would leave it
    // on screen.
    FamilyArt::takeOff(*leaderWay_);
    myFamilyUI_->setVisible(false);
    allFamilyUI_->setVisible(false);
}

void FamilyScreenUI::removeAllBtn() {
    for (const View* look :
         {&myFamilyOff_, &myFamilyOn_, &familyListOff_, &familyListOn_, &closeBtn_, &cover_}) {
        (*look)->setVisible(false);
    }
}

// Hides everything first, then shows one look for each tab. With myFamilyOn true, that is the on
// look of my-family and the off look of the list, which leaves only the other tab tappable.
void FamilyScreenUI::showLooks(bool myFamilyOn) {
    removeAllBtn();
    myFamilyOn_->setVisible(myFamilyOn);
    myFamilyOff_->setVisible(!myFamilyOn);
    familyListOn_->setVisible(!myFamilyOn);
    familyListOff_->setVisible(myFamilyOn);
    closeBtn_->setVisible(true);
    cover_->setVisible(true);
}

// Fills the view before showing it. The family-list view is not hidden here, so removeAllUI has to
// come first when changing tabs; the same holds the other way round for showAllFamily.
void FamilyScreenUI::showMyFamily(const Members& members, const entity::ZadoFamilyEntity& family,
                                  int position) {
    myFamilyUI_->showMyFamily(members, family, position);
    myFamilyUI_->setVisible(true);
    showLooks(true);
}

void FamilyScreenUI::showNoFamily() {
    myFamilyUI_->showNoFamily();
    myFamilyUI_->setVisible(true);
    showLooks(true);
}

void FamilyScreenUI::showAllFamily(const Families& families, int position) {
    allFamilyUI_->showAllFamily(families, position);
    allFamilyUI_->setVisible(true);
    showLooks(false);
}

// Detaches the root only. Dialogs or menus still on it remain its children and appear again if the
// root is put back.
void FamilyScreenUI::close() {
    FamilyArt::takeOff(*root_);
}

// Only hands over the text; the box joins the root through the kAddEvent listener set in the
// constructor.
void FamilyScreenUI::setMessage(std::string_view text) {
    message_->setMessage(text);
}

void FamilyScreenUI::removeFamilyMemberOptionUI() {
    popUpFocus_.reset();
    memberOption_->removeThis();
}

void FamilyScreenUI::openFamilyMemberOption(const std::string& uid, MemberButtons buttons) {
    memberOption_->initFamilyMemberOption(uid);
    // The tap point is global, while the pop-up is placed in the root's scaled coordinates, so it
    // is converted before being compared with the edges.
    const platform::Point touch = root_->globalToLocal(myFamilyUI_->getTapPoint());
    const double width = memberOption_->width();
    const double height = memberOption_->height();
    // Opens to the right of the touch and flips to the left when it would reach the edge. With a
    // width of 73 and an edge at 462, a touch at 400 gives 478, so x becomes 400 - 5 - 73 = 322.
    // The vertical flip works alike, without the gap.
    const double x = touch.x + kPopUpGap + width >= kPopUpRight ? touch.x - kPopUpGap - width
                                                                : touch.x + kPopUpGap;
    const double y = touch.y + height >= kPopUpBottom ? touch.y - height : touch.y;
    memberOption_->setPosition(x, y);
    FamilyArt::putOnTop(*root_, memberOption_);
    // Runs after initFamilyMemberOption, so the greyed or removed buttons apply to the member just
    // set. All keeps what that call left.
    switch (buttons) {
        case MemberButtons::All:
            break;
        case MemberButtons::PromotionOff:
            memberOption_->showPromotionOffBtn();
            break;
        case MemberButtons::DemotionOff:
            memberOption_->showDemotionBtnOffBtn();
            break;
        case MemberButtons::None:
            memberOption_->removeOptionBtn();
            break;
    }
}

void FamilyScreenUI::touchBegan(const platform::TouchEvent& event) {
    // A touch on the pop-up or its buttons must leave it in place, or it would be gone before the
    // tap could reach the button.
    if (memberOption_->parent() == root_.get() && !isInside(event.target, *memberOption_)) {
        removeFamilyMemberOptionUI();
    }
}

void FamilyScreenUI::toggleLeaderWay() {
    // The parent serves as the open flag, so the toggle stays right after removeAllUI has taken
    // the menu off.
    if (leaderWay_->parent() == root_.get()) {
        FamilyArt::takeOff(*leaderWay_);
    } else {
        root_->addChild(leaderWay_);
    }
}

FamilyScreenUI::View FamilyScreenUI::dialogView(Dialog dialog) const {
    switch (dialog) {
        case Dialog::Authority:
            return authority_;
        case Dialog::ModifyPassword:
            return modifyPassword_;
        case Dialog::Assign:
            return assign_;
        case Dialog::Dismiss:
            return dismiss_;
        case Dialog::Quit:
            return quit_;
        case Dialog::CreateFamily:
            return createFamily_;
    }
    // Both callers dereference the result, so a new Dialog value needs a case here as well as in
    // openDialog.
    return nullptr;
}

// Resets the dialog before it goes on top, so values from an earlier opening are not shown.
void FamilyScreenUI::openDialog(Dialog dialog) {
    switch (dialog) {
        case Dialog::Authority:
            authority_->clickZuZhangBtn();
            break;
        case Dialog::ModifyPassword:
            modifyPassword_->initModifyFamilyPassword();
            break;
        case Dialog::Assign:
            assign_->initAssignFamilyUI();
            break;
        case Dialog::Dismiss:
            dismiss_->initDismissFamilyUI();
            break;
        case Dialog::Quit:
            quit_->initQuitFamilyUI();
            break;
        case Dialog::CreateFamily:
            createFamily_->initCreateFamily();
            break;
    }
    FamilyArt::putOnTop(*root_, dialogView(dialog));
}

void FamilyScreenUI::closeDialog(Dialog dialog) {
    FamilyArt::takeOff(*dialogView(dialog));
}

void FamilyScreenUI::showApplyMemberList(const std::vector<entity::ZadoFamilyApplyEntity>& list) {
    verifyApply_->showApplyMemberList(list);
    FamilyArt::putOnTop(*root_, verifyApply_);
}

FamilyScreen::FamilyCreation FamilyScreenUI::getFamilyCreation() const {
    // Filled by position, and all four members are strings: a changed order would still compile
    // but mix up names and passwords. getPasswordChange has the same constraint.
    return {createFamily_->getFamilyName(), createFamily_->getFamilyNickname(),
            createFamily_->getPassword1(), createFamily_->getPassword2()};
}

FamilyScreen::PasswordChange FamilyScreenUI::getPasswordChange() const {
    return {modifyPassword_->getOldPassword(), modifyPassword_->getNewPassword1(),
            modifyPassword_->getNewPassword2()};
}

}  // namespace zado::ui::community
