#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zado/entity/UserTableEntity.h"

namespace zado::userplayer {

// The owner's kick list and the joined names of the seated players, as the seats of one table
// record hold them. Both are refreshed on most table messages (every sit-down and leaving), so
// an update writes again only the entries of the seats whose user id, name or family was
// written since, and joins the names again only when an entry changed.
class SeatRoster {
public:
    // Brings both lists up to the seats of the table record, always the same one.
    void update(const entity::UserTableEntity& table);

    // "family,name,N号" for each occupied seat, in seat order.
    const std::vector<std::string>& kickList() const { return kickList_; }
    // The occupied seats' names in seat order joined by ","; a name is joined without a comma
    // while the text is still empty.
    const std::string& names() const { return names_; }

    // Joins a name as names() joins them.
    static void addName(std::string& names, std::string_view name) {
        if (!names.empty()) {
            names += ',';
        }
        names += name;
    }

private:
    static constexpr std::size_t kSeats = entity::UserTableEntity::SEATS;

    std::vector<std::string> kickList_;
    // Whether the seat has its entry in kickList_.
    std::array<bool, kSeats> listed_{};
    // Each seat's revision when its entry was last looked at.
    std::array<std::uint32_t, kSeats> revisions_{};
    std::string names_;
};

}  // namespace zado::userplayer
