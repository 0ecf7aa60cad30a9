/*
 * Reads a table's comma-joined status text into counts and raw fields, trims it for keeping, and
 * words it for display from the raw fields.
 */
#include "zado/socketdata/TableStatus.h"

#include <algorithm>

#include "zado/util/TextParts.h"

namespace zado::socketdata {

namespace {

// The leading digits after white space, saturating at the ceiling so that a field of any
// length stays in range; a negative or digitless field is 0.
std::int32_t readCount(std::string_view field) {
    std::size_t at = field.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos || field[at] == '-') {
        return 0;
    }
    at += field[at] == '+' ? 1 : 0;
    std::int32_t count = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
        // Capping at each digit prevents overflow: the largest step is 99999 * 10 + 9 = 999999,
        // well within std::int32_t.
        count = std::min(TableStatus::kCountCeiling, count * 10 + (field[at] - '0'));
    }
    return count;
}

std::string fieldOrZero(std::string_view field) {
    return field.empty() ? std::string("0") : std::string(field);
}

}  // namespace

TableStatus TableStatus::parse(std::string_view text) {
    const util::TextParts parts(text, ',');
    return {readCount(parts.at(1)), readCount(parts.at(2)), std::string(parts.at(3)),
            fieldOrZero(parts.at(1)), fieldOrZero(parts.at(2))};
}

std::optional<std::string_view> TableStatus::keptPart(std::string_view text) {
    constexpr int kReadFields = 4;
    std::size_t end = 0;
    // Ends at the fourth comma: "7,3,12,45,x" keeps "7,3,12,45". With fewer commas end becomes
    // npos, which stops the loop before end + 1 could wrap to 0, and the whole text is kept.
    for (int field = 0; field < kReadFields && end != std::string_view::npos; ++field) {
        end = text.find(',', field == 0 ? 0 : end + 1);
    }
    const std::string_view kept = text.substr(0, end);
    if (kept.size() > kStringCeiling) {
        return std::nullopt;
    }
    return kept;
}

std::string TableStatus::label() const {
    if (isRunning()) {
        return "第" + dayText + "天";
    }
    return isEmpty() ? "空房间" : "等待开始";
}

}  // namespace zado::socketdata
