#pragma once

#include <optional>
#include <string>

namespace zado::ui::table {

// A seat's card code as the server deals it: "0" civilian, "1" undercover killer,
// "2" detective, "3" doctor, "4" sniper; "-1" and anything else is no role.
class RoleCard {
public:
    static constexpr std::size_t kRoleCount = 5;
    // The role's index 0 to 4, or nothing for no role.
    static std::optional<std::size_t> index(const std::string& card);
};

}  // namespace zado::ui::table
