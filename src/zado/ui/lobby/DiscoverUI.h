#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

namespace zado::ui::lobby {

// The lobby's discover tab: big buttons over the discover picture, three to a row: back to the
// choice of room type, the leaderboards, and the four community screens (the family, the
// general forum, the master-apprentice forum, the wedding hall). It only reports the taps; the
// lobby shell relays them to the lobby controller, which decides.
class DiscoverUI : public platform::Sprite {
public:
    static constexpr double kButtonLeft = 47;
    static constexpr double kButtonTop = 150;
    static constexpr double kButtonGap = 40;
    static constexpr int kButtonsPerRow = 3;
    static constexpr std::size_t kCommunityEntries = 4;

    DiscoverUI();
    std::string className() const override { return "DiscoverUI"; }

    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& selectGameBtn() const {
        return selectGameBtn_;
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& paiHangBtn() const {
        return paiHangBtn_;
    }

    // The family, general forum, master-apprentice forum and wedding hall entries, in order.
    const std::array<std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>, kCommunityEntries>&
    communityBtns() const {
        return communityBtns_;
    }

private:
    // Places the next button of the grid.
    void placeInGrid(platform::DisplayObject& button);
    // A button of the screen that raises the event on the screen when tapped.
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> addButton(const std::string& name,
                                                                     const std::string& normal,
                                                                     const std::string& pressed,
                                                                     const std::string& event,
                                                                     platform::Subscription& click);

    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> selectGameBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> paiHangBtn_;
    std::array<std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>, kCommunityEntries>
        communityBtns_;
    platform::Subscription selectGameClick_;
    platform::Subscription paiHangClick_;
    std::array<platform::Subscription, kCommunityEntries> communityClicks_;
    int placed_ = 0;
};

}  // namespace zado::ui::lobby
