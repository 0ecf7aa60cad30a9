#pragma once

#include <string>
#include <string_view>

namespace zado::entity {

// The family position codes: a smaller code is a higher position. The player's own code is 0
// when the player is in no family.
struct FamilyPosition {
    static constexpr int kNone = 0;
    static constexpr int kLeader = 1;
    static constexpr int kViceLeader = 2;
    static constexpr int kElite = 3;
    static constexpr int kMember = 4;

    // A code read from a text: a missing or non-numeric text is 0, a fraction is cut.
    static int of(std::string_view code);
    // "族长", "副族长", "精英"; every other text is shown as "成员".
    static std::string newPositionName(std::string_view code);
};

}  // namespace zado::entity
