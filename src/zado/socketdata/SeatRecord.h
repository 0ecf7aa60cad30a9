#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zado::socketdata {

// The record of one occupied seat in the table snapshots: twelve parts joined by ",". Missing
// parts read as empty texts, or 0 for numbers.
struct SeatRecord {
    std::string name;
    // "-1" none shown, "0" to "8" the roles.
    std::string roleCard;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t escapes = 0;
    bool out = false;
    // The figure descriptor joined by ";", optionally followed by ";" and the pet string.
    std::string figure;
    std::int32_t charm = 0;
    std::string bigPicture;
    std::string familyNickname;
    std::string spouseName;
    // "0" ordinary player, "1" and "2" the moderator grades.
    std::string moderatorMark;

    static SeatRecord parse(std::string_view text);
};

}  // namespace zado::socketdata
