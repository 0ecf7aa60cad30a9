#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zado::userplayer {

// The table engine's memory of the filter ids it has applied during one table visit, so that a
// table message the server sends again acts only once. It keeps the latest 100 ids; on the 101st
// the 10 oldest are forgotten. A hash set answers "seen?" beside the arrival order, so a server
// flooding ids costs the same per message however many it sent.
class DuplicateFilter {
public:
    static constexpr std::size_t CAPACITY = 100;
    static constexpr std::size_t FORGOTTEN_AT_ONCE = 10;

    // True when the message is new and its handler may go on; the id is then remembered. An
    // empty id is never new and is not remembered.
    bool checkFilter(std::string_view filterId);
    // Entering a table starts a new visit with nothing remembered.
    void clear();
    std::size_t size() const { return seen_.size(); }

private:
    std::unordered_set<std::string> seen_;
    // The remembered ids oldest first; each points at its element of `seen_`, which a rehash
    // does not move.
    std::deque<const std::string*> arrivalOrder_;
};

}  // namespace zado::userplayer
