/*
 * Offers promotion, demotion and firing for one member as a small menu. A tap raises the matching
 * event and then takes the menu off its parent. Two of the buttons have a greyed picture on the
 * same spot, and visibility decides which of the pair is seen. initFamilyMemberOption sets the
 * member and restores all buttons, so greying out has to come after it.
 */
#include "zado/ui/community/FamilyMemberOptionUI.h"

#include <utility>

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {
namespace {

constexpr double kButtonLeft = 7;
constexpr double kFirstTop = 6;
constexpr double kButtonStep = 28;

}  // namespace

FamilyMemberOptionUI::FamilyMemberOptionUI() {
    setName("familyMemberOptionUI");
    background_ = FamilyArt::place(*this, "MemberBtnBGPic", 0, 0, kWidth, kHeight);
    promotionBtn_ = addButton("PromotionBtn", kFirstTop, FamilyScreen::Events::kPromotion);
    demotionBtn_ =
        addButton("DemotionBtn", kFirstTop + kButtonStep, FamilyScreen::Events::kDemotion);
    fireBtn_ = addButton("FireBtn", kFirstTop + 2 * kButtonStep, FamilyScreen::Events::kFire);
    // The greyed pictures are placed without a tap handler, at the tops of their live buttons: 6
    // for promotion and 6 + 28 = 34 for demotion.
    promotionOff_ = FamilyArt::place(*this, "PromotionOffBtnPic", kButtonLeft, kFirstTop);
    demotionOff_ =
        FamilyArt::place(*this, "DemotionOffBtnPic", kButtonLeft, kFirstTop + kButtonStep);
    // Must come last, because it dereferences every view created above.
    showAllBtn();
}

// The handler holds the event name by reference, so the string passed in must outlive the menu.
FamilyMemberOptionUI::View FamilyMemberOptionUI::addButton(const std::string& symbol, double y,
                                                           const std::string& event) {
    return FamilyArt::button(
        *this, symbol, kButtonLeft, y,
        [this, &event] {
            // Raised before the menu is removed, so listeners run while it still has its parent.
            dispatchEvent(event);
            removeThis();
        },
        taps_.emplace_back());
}

void FamilyMemberOptionUI::initFamilyMemberOption(std::string uid) {
    uid_ = std::move(uid);
    showAllBtn();
}

void FamilyMemberOptionUI::showAllBtn() {
    for (const View* view : {&background_, &promotionBtn_, &demotionBtn_, &fireBtn_}) {
        (*view)->setVisible(true);
    }
    promotionOff_->setVisible(false);
    demotionOff_->setVisible(false);
}

// Hides the views but leaves them as children, so showAllBtn can bring the menu back.
void FamilyMemberOptionUI::removeOptionBtn() {
    for (const View* view :
         {&background_, &promotionBtn_, &demotionBtn_, &fireBtn_, &promotionOff_, &demotionOff_}) {
        (*view)->setVisible(false);
    }
}

void FamilyMemberOptionUI::showPromotionOffBtn() {
    greyOut(*promotionBtn_, *promotionOff_);
}

void FamilyMemberOptionUI::showDemotionBtnOffBtn() {
    greyOut(*demotionBtn_, *demotionOff_);
}

// Works in one direction only; showAllBtn is what brings the live button back.
void FamilyMemberOptionUI::greyOut(platform::DisplayObject& live, platform::DisplayObject& greyed) {
    live.setVisible(false);
    greyed.setVisible(true);
}

void FamilyMemberOptionUI::removeThis() {
    FamilyArt::takeOff(*this);
}

}  // namespace zado::ui::community
