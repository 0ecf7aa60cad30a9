/*
 * Rebuilds the child list at each selection, with the picture for the selected tab and buttons for
 * the others. Emptying the list detaches the team badge too, so badgeShown_ remembers across
 * rebuilds whether it has to be put back.
 */
#include "zado/ui/tablechat/BadgedTabBar.h"

#include <utility>

#include "platform/art/ArtLibrary.h"

namespace zado::ui::tablechat {

BadgedTabBar::Tab BadgedTabBar::tabOf(const std::string& button, const std::string& picture,
                                      double x, double y) {
    Tab made{platform::ArtLibrary::create(button), platform::ArtLibrary::create(picture)};
    made.button->setName(button);
    made.picture->setName(picture);
    made.button->setPosition(x, y);
    made.picture->setPosition(x, y);
    return made;
}

BadgedTabBar::BadgedTabBar(std::vector<Tab> tabs, std::size_t teamTab, double badgeX, double badgeY)
    : tabs_(std::move(tabs)), teamTab_(teamTab), badge_(std::make_shared<TeamChatCountUI>()) {
    badge_->setPosition(badgeX, badgeY);
}

void BadgedTabBar::select(std::size_t tab) {
    removeChildren();
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        addChild(index == tab ? tabs_[index].picture : tabs_[index].button);
    }
    teamSelected_ = tab == teamTab_;
    if (teamSelected_) {
        badgeShown_ = false;
        badge_->initChatCount();
    } else if (badgeShown_) {
        // Added after the tabs, so that it is drawn over them.
        addChild(badge_);
    }
}

void BadgedTabBar::addTeamChatCount() {
    if (teamSelected_) {
        return;
    }
    badge_->addChatCount();
    if (!badgeShown_) {
        badgeShown_ = true;
        addChild(badge_);
    }
}

void BadgedTabBar::initTeamChatCountUI() {
    badgeShown_ = false;
    badge_->initChatCount();
    // The badge may be off the bar already, for instance after select() emptied the list and
    // opened the team tab.
    if (badge_->parent() == this) {
        removeChild(badge_.get());
    }
}

}  // namespace zado::ui::tablechat
