#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zado/util/SaveData.h"

namespace zado::main {

// The figure catalogue as it arrives page by page: 36 lists of rows of numbers, each list
// labelled on the wire by its name, each row's position its item id.
class FigureCatalogue {
public:
    using Lists = util::SaveData::RenWuLocalArr;
    using Row = std::vector<double>;
    static constexpr std::size_t kListCount = 36;
    static const std::array<std::string_view, kListCount> kWireNames;

    // 36 empty lists.
    static Lists emptyLists() { return Lists(kListCount); }
    // The position of a wire name among the lists.
    static std::optional<std::size_t> positionOf(std::string_view wireName);
    // A row from its text: pieces between ",", each a decimal number; an empty piece is 0 and
    // a piece that is no number is NaN.
    static Row getRenWuInfo(std::string_view text);
};

}  // namespace zado::main
