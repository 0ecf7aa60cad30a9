#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "zado/ui/tablechat/TeamChatCountUI.h"

namespace zado::ui::tablechat {

// A row of chat tabs with the unread badge of the team tab. Each tab is a button while it is
// not selected and a picture, which takes no taps, while it is; so tapping the selected tab
// raises nothing. Selecting the team tab clears the badge; while it is selected, nothing is
// counted.
class BadgedTabBar : public platform::Sprite {
public:
    using View = std::shared_ptr<platform::DisplayObject>;
    struct Tab {
        View button;
        View picture;
    };

    // A tab of two art symbols at one place, each view named after its symbol.
    static Tab tabOf(const std::string& button, const std::string& picture, double x = 0,
                     double y = 0);

    // The tabs in the order they are put back at each selection; the badge's place.
    BadgedTabBar(std::vector<Tab> tabs, std::size_t teamTab, double badgeX, double badgeY);

    void select(std::size_t tab);
    // One more unread team line.
    void addTeamChatCount();
    void initTeamChatCountUI();

    const View& button(std::size_t tab) const { return tabs_.at(tab).button; }
    bool teamSelected() const { return teamSelected_; }
    const std::shared_ptr<TeamChatCountUI>& badge() const { return badge_; }

private:
    std::vector<Tab> tabs_;
    std::size_t teamTab_;
    std::shared_ptr<TeamChatCountUI> badge_;
    bool teamSelected_ = false;
    bool badgeShown_ = false;
};

}  // namespace zado::ui::tablechat
