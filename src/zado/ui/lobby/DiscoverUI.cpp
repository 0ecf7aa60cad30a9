/*
 * Fills the discover tab with a grid of buttons and turns each tap into an event of the tab
 * itself. The constructor adds the two fixed buttons first and then those of the entry table;
 * addButton makes, wires and places each one, and placed_ counts them so that the next finds its
 * cell.
 */
#include "zado/ui/lobby/DiscoverUI.h"

#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {
namespace {

using util::DefinitionEventName;

struct CommunityEntry {
    const char* name;
    const char* normal;
    const char* pressed;
    // Only a reference; addButton copies the text into the tap handler.
    const std::string& event;
};

// The order sets both the index in communityBtns and the place in the grid: after the two fixed
// buttons, entry 0 ends the first row and entries 1 to 3 fill the second.
const CommunityEntry kEntries[DiscoverUI::kCommunityEntries] = {
    {"familyBtn", "FamilyEntryNormalBtnPic", "FamilyEntryPressedBtnPic",
     DefinitionEventName::CLICKFAMILYBTN},
    {"friendCenterBtn", "FriendCenterEntryNormalBtnPic", "FriendCenterEntryPressedBtnPic",
     DefinitionEventName::CLICKFRIENDCENTERBTN},
    {"shiTuXinXiBtn", "ShiTuXinXiEntryNormalBtnPic", "ShiTuXinXiEntryPressedBtnPic",
     DefinitionEventName::CLICKSHITUXINXIBTN},
    {"hunYinDianTangBtn", "HunYinDianTangEntryNormalBtnPic", "HunYinDianTangEntryPressedBtnPic",
     DefinitionEventName::CLICKHUNLIDIANTANGBTN},
};

}  // namespace

DiscoverUI::DiscoverUI() {
    shell::NamedSymbol::place(*this, "DiscoverBGPic");
    selectGameBtn_ = addButton("selectGameBtn", "SelectGameNormalBtnPic", "SelectGamePressedBtnPic",
                               LobbyShell::Events::kSelectGame, selectGameClick_);
    paiHangBtn_ = addButton("paiHangBtn", "PaiHangBtnNormalPic", "PaiHangBtnPressedPic",
                            LobbyShell::Events::kLeaderboards, paiHangClick_);
    for (std::size_t index = 0; index < kCommunityEntries; ++index) {
        const CommunityEntry& entry = kEntries[index];
        communityBtns_[index] = addButton(entry.name, entry.normal, entry.pressed, entry.event,
                                          communityClicks_[index]);
    }
}

// The fifth button finds placed_ at 4, so column 1 and row 1; at 100 wide and 80 high it stands at
// x 47 + 140 = 187 and y 150 + 120 = 270. The step uses the button's own size, so columns and rows
// line up only while the buttons are equally large.
void DiscoverUI::placeInGrid(platform::DisplayObject& button) {
    const int column = placed_ % kButtonsPerRow;
    const int row = placed_ / kButtonsPerRow;
    ++placed_;
    button.setPosition(kButtonLeft + column * (button.width() + kButtonGap),
                       kButtonTop + row * (button.height() + kButtonGap));
}

std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> DiscoverUI::addButton(
    const std::string& name, const std::string& normal, const std::string& pressed,
    const std::string& event, platform::Subscription& click) {
    auto button = shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols(normal, pressed);
    button->setName(name);
    click = button->addEventListener(DefinitionEventName::CommonBtnClickEvent,
                                     [this, event] { dispatchEvent(event); });
    addChild(button);
    placeInGrid(*button);
    return button;
}

}  // namespace zado::ui::lobby
