/*
 * Turns each row of the web login's reply into a GameConfig by way of one table that pairs element
 * names with setters. The table supplies both the names to look for and the fields to fill, so the
 * two cannot drift apart.
 */
#include "zado/main/GameConfigReader.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "zado/util/NumberText.h"
#include "zado/web/ReplyWalk.h"

namespace zado::main {

using entity::GameConfig;

namespace {

using Setter = void (*)(GameConfig&, std::string);

// Change the count together with the entries: too many entries do not compile, while too few leave
// a blank name with a null setter at the end.
constexpr std::array<std::pair<std::string_view, Setter>, 10> kElements = {{
    {"gameType", [](GameConfig& row, std::string v) { row.setGameType(std::move(v)); }},
    {"gameRoomId",
     [](GameConfig& row, std::string v) {
         row.setGameRoomId(util::NumberText::toInt32(util::NumberText::toNumber(v)));
     }},
    {"gameFMSProjectName",
     [](GameConfig& row, std::string v) { row.setGameMediaProjectName(std::move(v)); }},
    {"gameFMSUrl", [](GameConfig& row, std::string v) { row.setGameMediaUrl(std::move(v)); }},
    {"gameWebUrl", [](GameConfig& row, std::string v) { row.setGameWebUrl(std::move(v)); }},
    {"gameSocketIp", [](GameConfig& row, std::string v) { row.setGameSocketIp(std::move(v)); }},
    {"gameSocketPort", [](GameConfig& row, std::string v) { row.setGameSocketPort(std::move(v)); }},
    {"socketCrossPolicyFileIp",
     [](GameConfig& row, std::string v) { row.setSocketCrossPolicyFileIp(std::move(v)); }},
    {"socketCrossPolicyFilePort",
     [](GameConfig& row, std::string v) { row.setSocketCrossPolicyFilePort(std::move(v)); }},
    {"openYuYinCount", [](GameConfig& row, std::string v) { row.setOpenYuYinCount(std::move(v)); }},
}};

}  // namespace

std::vector<GameConfig> GameConfigReader::read(const web::WebReply& reply) {
    // Spreads the table's names into one blank record, which serves as the pattern for reading the
    // rows.
    const web::ReplyFields blank = std::apply(
        [](const auto&... element) { return web::ReplyFields{element.first...}; }, kElements);
    std::vector<GameConfig> rows;
    for (const web::ReplyFields& record : web::ReplyWalk::rowRecords(reply, blank)) {
        GameConfig& row = rows.emplace_back();
        for (const auto& [name, set] : kElements) {
            // A row with gameType but no gameSocketPort gets its type set, while the port's setter
            // is not called.
            if (auto value = record.get(name)) {
                set(row, std::move(*value));
            }
        }
    }
    return rows;
}

}  // namespace zado::main
