/*
 * Builds the five role icons up front and shows one by making it the only child. The card code is
 * checked by RoleCard, whose index picks the icon, so the icon table must keep the card order.
 */
#include "zado/ui/table/ShenFenUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/table/RoleCard.h"

namespace zado::ui::table {
namespace {

struct Icon {
    const char* symbol;
    double x;
    double y;
};

// By card code 0 to 4; the doctor's and the sniper's art sits a little right and down.
constexpr std::array<Icon, 5> kIcons = {{{"PingMingIconPic", 0, 0},
                                         {"ShaShouIconPic", 0, 0},
                                         {"JingChaIconPic", 0, 0},
                                         {"YiShengIconPic", 3, 4},
                                         {"JuJiShouIconPic", 3, 4}}};

}  // namespace

ShenFenUI::ShenFenUI() {
    // The symbol also serves as the display name. Positions are fixed here, so showing an icon
    // later only adds it.
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = platform::ArtLibrary::create(kIcons[i].symbol);
        icons_[i]->setName(kIcons[i].symbol);
        icons_[i]->setPosition(kIcons[i].x, kIcons[i].y);
    }
}

void ShenFenUI::showShenFen(const std::string& card) {
    // Clearing first keeps icons from piling up, and a code without a role leaves the view empty.
    removeAllShenFen();
    if (const auto role = RoleCard::index(card)) {
        addChild(icons_[*role]);
    }
}

void ShenFenUI::removeAllShenFen() {
    removeChildren();
}

}  // namespace zado::ui::table
