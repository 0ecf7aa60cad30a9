/*
 * Draws a centred panel with four position buttons and stacks three rights pictures on one spot,
 * of which at most one is visible. Each position button's handler ends in showOnly, which sets the
 * visibility of the three pictures together, so no other state records the choice. The constructor
 * finishes by running the first button's handler, so the panel opens with a picture chosen.
 */
#include "zado/ui/community/AuthorityListUI.h"

#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {
namespace {

constexpr double kWidth = 360;
constexpr double kHeight = 240;
// Centres the panel on the 480 x 320 layout: (480 - 360) / 2 = 60 from the left, and 40 from the
// top by the same sum.
constexpr double kLeft = (FamilyArt::kDesignWidth - kWidth) / 2;
constexpr double kTop = (FamilyArt::kDesignHeight - kHeight) / 2;
constexpr double kButtonLeft = kLeft + 20;
constexpr double kButtonTop = kTop + 40;
constexpr double kButtonStep = 40;
constexpr double kPictureLeft = kLeft + 120;
constexpr double kPictureTop = kTop + 60;
constexpr double kCloseSize = 30;

}  // namespace

AuthorityListUI::AuthorityListUI() {
    setName("authorityListUI");
    FamilyArt::backing(*this, kLeft, kTop, kWidth, kHeight);
    FamilyArt::place(*this, "AuthorityListBGPic", kLeft, kTop, kWidth, kHeight);
    const struct {
        const char* symbol;
        void (AuthorityListUI::*click)();
    } kButtons[] = {{"ZuZhangBtn", &AuthorityListUI::clickZuZhangBtn},
                    {"FuZuZhangBtn", &AuthorityListUI::clickFuZuZhangBtn},
                    {"JingYingBtn", &AuthorityListUI::clickJingYingBtn},
                    {"ChengYuanBtn", &AuthorityListUI::clickChengYuanBtn}};
    double top = kButtonTop;
    for (const auto& button : kButtons) {
        // The member pointer is copied into the lambda because kButtons is local to the
        // constructor and is gone by the time a tap arrives.
        FamilyArt::button(
            *this, button.symbol, kButtonLeft, top,
            [this, click = button.click] { (this->*click)(); }, taps_.emplace_back());
        top += kButtonStep;
    }
    zuZhangPic_ = FamilyArt::place(*this, "ZuZhangAuthorityListPic", kPictureLeft, kPictureTop);
    fuZuZhangPic_ = FamilyArt::place(*this, "FuZuZhangAuthorityListPic", kPictureLeft, kPictureTop);
    jingYingPic_ = FamilyArt::place(*this, "JingYingAuthorityListPic", kPictureLeft, kPictureTop);
    // Sits 6 inside the panel's top right corner: 60 + 360 - 30 - 6 = 384 across and 46 down.
    FamilyArt::button(
        *this, "GuanBiBtn", kLeft + kWidth - kCloseSize - 6, kTop + 6, [this] { clickCloseBtn(); },
        taps_.emplace_back(), kCloseSize, kCloseSize);
    // Must follow the three place calls, since showOnly dereferences all the pictures.
    clickZuZhangBtn();
}

void AuthorityListUI::clickCloseBtn() {
    FamilyArt::takeOff(*this);
}

// Pictures are compared by address, so nullptr matches none of them and hides all three.
void AuthorityListUI::showOnly(const platform::DisplayObject* picture) {
    for (const auto* shown : {&zuZhangPic_, &fuZuZhangPic_, &jingYingPic_}) {
        (*shown)->setVisible(shown->get() == picture);
    }
}

}  // namespace zado::ui::community
