#include "zado/socketdata/SeatRecord.h"

#include "zado/util/NumberText.h"
#include "zado/util/TextParts.h"

namespace zado::socketdata {

SeatRecord SeatRecord::parse(std::string_view text) {
    const util::TextParts parts(text, ',');
    const auto number = [&](std::size_t position) {
        return util::NumberText::leadingInt(parts.at(position));
    };
    return {std::string(parts.at(0)),
            std::string(parts.at(1)),
            number(2),
            number(3),
            number(4),
            parts.at(5) == "1",
            std::string(parts.at(6)),
            number(7),
            std::string(parts.at(8)),
            std::string(parts.at(9)),
            std::string(parts.at(10)),
            std::string(parts.at(11))};
}

}  // namespace zado::socketdata
