#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::community {

// The leader tools menu: the rights overview and the family password above, transfer and
// dismiss below, centred on the design screen. Raises "ClickAuthorityBtnEvent",
// "ClickModifyPasswordBtnEvent", "ClickFamilyAssignBtnEvent" and "ClickFamilyDismissBtnEvent".
class LeaderWayAllBtnUI : public platform::Sprite {
public:
    static constexpr double kWidth = 148;
    static constexpr double kHeight = 170;

    LeaderWayAllBtnUI();
    std::string className() const override { return "LeaderWayAllBtnUI"; }

private:
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
