#include "zado/socketdata/TableStatus.h"

#include "zado/util/NumberText.h"
#include "zado/util/TextParts.h"

namespace zado::socketdata {

TableStatus TableStatus::parse(std::string_view text) {
    const util::TextParts parts(text, ',');
    return {util::NumberText::leadingInt(parts.at(1)), util::NumberText::leadingInt(parts.at(2)),
            std::string(parts.at(3))};
}

std::string TableStatus::label() const {
    if (day != 0) {
        return "第" + std::to_string(day) + "天";
    }
    return players == 0 ? "空房间" : "等待开始";
}

}  // namespace zado::socketdata
