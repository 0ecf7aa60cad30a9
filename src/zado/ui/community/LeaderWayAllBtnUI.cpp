/*
 * Builds the leader tools menu from a table of four buttons, each of which raises its own event on
 * the menu when tapped. The menu keeps no state besides the tap subscriptions, so adding a tool
 * means adding a row to the table.
 */
#include "zado/ui/community/LeaderWayAllBtnUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {
namespace {

struct Entry {
    const char* symbol;
    double x;
    double y;
    // Refers to the event name's own string, which has to live as long as the program.
    const std::string& event;
};

const Entry kEntries[] = {
    {"AuthorityBtn", 6, 20, FamilyScreen::Events::kAuthority},
    {"ModifyPasswordBtn", 78, 20, FamilyScreen::Events::kModifyPassword},
    {"FamilyAssignBtn", 6, 92, FamilyScreen::Events::kFamilyAssign},
    {"FamilyDismissBtn", 78, 92, FamilyScreen::Events::kFamilyDismiss},
};

}  // namespace

LeaderWayAllBtnUI::LeaderWayAllBtnUI() {
    setName("leaderWayAllBtnUI");
    FamilyArt::backing(*this, 0, 0, kWidth, kHeight);
    FamilyArt::place(*this, "LeaderWayBGPic", 0, 0, kWidth, kHeight);
    for (const Entry& entry : kEntries) {
        // The capture binds to the string behind entry.event and not to the loop variable, so it
        // stays valid after the loop.
        FamilyArt::button(
            *this, entry.symbol, entry.x, entry.y,
            [this, &event = entry.event] { dispatchEvent(event); }, taps_.emplace_back());
    }
    setPosition((FamilyArt::kDesignWidth - kWidth) / 2, (FamilyArt::kDesignHeight - kHeight) / 2);
}

}  // namespace zado::ui::community
