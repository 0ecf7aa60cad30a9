/*
 * Shows a role's name by using the card code as an index into a fixed table.
 */
#include "zado/ui/table/RoomShenFenTextUI.h"

#include <array>

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/RoleCard.h"

namespace zado::ui::table {
namespace {

// The order must match RoleCard's indices: "2" picks the third name. Inner spaces widen the
// two-character names.
constexpr std::array<const char*, RoleCard::kRoleCount> kNames = {"平  民", "卧  底", "侦  探",
                                                                  "医  生", "狙击手"};

}  // namespace

RoomShenFenTextUI::RoomShenFenTextUI()
    : field_(shell::DialogParts::lineText(0xFFFFFF, 24, platform::TextAlign::Left, 120, 40)) {
    field_->setName("shenFenText");
    addChild(field_);
}

void RoomShenFenTextUI::setText(const std::string& card) {
    // Clearing first leaves the field empty when the code has no role.
    field_->setText("");
    if (const auto role = RoleCard::index(card)) {
        field_->setText(kNames[*role]);
    }
}

}  // namespace zado::ui::table
