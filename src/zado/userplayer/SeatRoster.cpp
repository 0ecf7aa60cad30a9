/*
 * Keeps a kick list and a joined name text in step with the seats of a table record. One pass over
 * the seats compares revisions and inserts, erases or refills entries; the names are joined again
 * only if that pass changed something.
 */
#include "zado/userplayer/SeatRoster.h"

#include <cstddef>

namespace zado::userplayer {

namespace {

const std::string& seatLabel(std::size_t seat) {
    static const auto labels = [] {
        std::array<std::string, entity::UserTableEntity::SEATS> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = std::to_string(i + 1) + "号";
        }
        return made;
    }();
    return labels[seat];
}

}  // namespace

void SeatRoster::update(const entity::UserTableEntity& table) {
    bool changed = false;
    // Index in kickList_ for the current seat, equal to the number of occupied seats already
    // passed. With seats 0 and 2 listed, a player sitting down on seat 1 is inserted at 1 and seat
    // 2's entry moves to 2.
    std::size_t at = 0;
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        const int chair = static_cast<int>(seat);
        const std::uint32_t revision = table.rosterRevisionAt(chair);
        const bool unchanged = revision == revisions_[seat];
        revisions_[seat] = revision;
        // Taken anew for each seat, since an insertion or erasure invalidates earlier iterators.
        const auto position = kickList_.begin() + static_cast<std::ptrdiff_t>(at);
        if (table.getUidByChairId(chair) == 0) {
            if (listed_[seat]) {
                kickList_.erase(position);
                listed_[seat] = false;
                changed = true;
            }
            continue;
        }
        // A seat not yet listed is filled whatever its revision, even when both revisions are
        // still 0.
        if (!listed_[seat]) {
            kickList_.emplace(position);
            listed_[seat] = true;
        } else if (unchanged) {
            ++at;
            continue;
        }
        kickList_[at++]
            .assign(table.familyNicknameAt(chair))
            .append(",")
            .append(table.userNameAt(chair))
            .append(",")
            .append(seatLabel(seat));
        changed = true;
    }
    if (!changed) {
        return;
    }
    names_.clear();
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        if (listed_[seat]) {
            addName(names_, table.userNameAt(static_cast<int>(seat)));
        }
    }
}

}  // namespace zado::userplayer
