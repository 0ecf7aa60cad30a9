/*
 * Turns a one-character card code into an array index: "3" gives 3, while "", "5" and "-1" give
 * nothing.
 */
#include "zado/ui/table/RoleCard.h"

namespace zado::ui::table {

std::optional<std::size_t> RoleCard::index(const std::string& card) {
    if (card.size() != 1 || card[0] < '0' || card[0] >= static_cast<char>('0' + kRoleCount)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(card[0] - '0');
}

}  // namespace zado::ui::table
