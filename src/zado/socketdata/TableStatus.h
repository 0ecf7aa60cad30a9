#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zado::socketdata {

// One table's seat-status string of the lobby catalogue, fields joined by ",": position 1 the
// day of the running game ("0" while none runs), 2 the number of players, 3 the user id of the
// table's password owner. Other positions are not read.
struct TableStatus {
    // Day and player counts stop here: a larger number from the server is no real table's.
    static constexpr std::int32_t kCountCeiling = 99999;

    // A real table's string is some thirty characters: a table id, two counts of at most five
    // digits and a user id. The lobby keeps 10,000 of them; one longer than this is no table's.
    static constexpr std::size_t kStringCeiling = 64;

    std::int32_t day = 0;
    std::int32_t players = 0;
    std::string passwdUid;
    // The day and players fields as received; a missing or empty field reads "0".
    std::string dayText = "0";
    std::string playersText = "0";

    // Day and players read as counts: their leading digits, 0 when there are none or the field
    // is negative, kCountCeiling at most.
    static TableStatus parse(std::string_view text);
    // What the lobby keeps of a table string: its fields up to the owner's user id (the rest is
    // never read), or nothing when they are longer than kStringCeiling.
    static std::optional<std::string_view> keptPart(std::string_view text);
    // A game runs unless the day field is exactly "0"; a waiting table is empty when the players
    // field is exactly "0".
    bool isRunning() const { return dayText != "0"; }
    bool isEmpty() const { return !isRunning() && playersText == "0"; }
    // "空房间", "等待开始" or "第" + the day field as received + "天".
    std::string label() const;

    // The catalogue sends four tables to a group: group g's k-th string is table 4g + 1 + k.
    static std::int32_t tableIdInGroup(std::int32_t groupId, std::int32_t index) {
        return 4 * groupId + 1 + index;
    }
};

}  // namespace zado::socketdata
