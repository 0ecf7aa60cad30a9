#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

namespace zado::ui::lobby {

// The lobby's discover tab: two big buttons over the discover picture, one back to the choice
// of room type and one to the leaderboards. It only reports the taps; the lobby shell relays
// them to the lobby controller, which decides.
class DiscoverUI : public platform::Sprite {
public:
    static constexpr double kButtonLeft = 47;
    static constexpr double kButtonTop = 150;
    static constexpr double kButtonGap = 40;

    DiscoverUI();
    std::string className() const override { return "DiscoverUI"; }

    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& selectGameBtn() const {
        return selectGameBtn_;
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& paiHangBtn() const {
        return paiHangBtn_;
    }

private:
    // A button of the screen that raises the event on the screen when tapped.
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> addButton(const std::string& name,
                                                                     const std::string& normal,
                                                                     const std::string& pressed,
                                                                     const std::string& event,
                                                                     platform::Subscription& click);

    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> selectGameBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> paiHangBtn_;
    platform::Subscription selectGameClick_;
    platform::Subscription paiHangClick_;
};

}  // namespace zado::ui::lobby
