#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::community {

// The member pop-up: promote, demote and fire in a column on a small background; promote and
// demote each have a greyed look in the same place that does nothing when tapped. A tap on a
// button raises "ClickPromotionBtnEvent", "ClickDemotionBtnEvent" or "ClickFireBtnEvent" and
// then takes the pop-up off the screen.
class FamilyMemberOptionUI : public platform::Sprite {
public:
    static constexpr double kWidth = 73;
    static constexpr double kHeight = 90;

    FamilyMemberOptionUI();
    std::string className() const override { return "FamilyMemberOptionUI"; }

    void initFamilyMemberOption(std::string uid);
    void showAllBtn();
    void removeOptionBtn();
    void showPromotionOffBtn();
    void showDemotionBtnOffBtn();
    const std::string& getUid() const { return uid_; }
    void removeThis();

private:
    using View = std::shared_ptr<platform::DisplayObject>;

    View addButton(const std::string& symbol, double y, const std::string& event);
    // Swaps the live button for its greyed look.
    static void greyOut(platform::DisplayObject& live, platform::DisplayObject& greyed);

    std::string uid_;
    View background_;
    View promotionBtn_;
    View demotionBtn_;
    View fireBtn_;
    View promotionOff_;
    View demotionOff_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
