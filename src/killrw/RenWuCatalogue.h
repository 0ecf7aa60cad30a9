#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zado/util/SaveData.h"

namespace killrw {

// The figure catalogue as it arrives page by page: 36 lists of rows of numbers, each list
// labelled on the wire by its name, each row's position its item id.
class RenWuCatalogue {
public:
    using Lists = zado::util::SaveData::RenWuLocalArr;
    using Row = std::vector<double>;
    static constexpr std::size_t kListCount = 36;
    static const std::array<std::string_view, kListCount> kWireNames;

    // A real catalogue is a few thousand rows of a dozen numbers, sent in pages of some tens of
    // kilobytes. The bounds lie far above that, so only a broken or hostile server meets them,
    // and keep such a server from growing the client until the system ends it: a page or a
    // catalogue past one is given up like a page that cannot be read.
    static constexpr std::size_t kMaxPageBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxPageRows = 50'000;
    static constexpr std::size_t kMaxRows = 250'000;
    static constexpr std::size_t kMaxHeldBytes = 32 * 1024 * 1024;

    // 36 empty lists.
    static Lists emptyLists() { return Lists(kListCount); }
    // The position of a wire name among the lists.
    static std::optional<std::size_t> positionOf(std::string_view wireName);
    // A row from its text: pieces between ",", each a decimal number; an empty piece is 0 and
    // a piece that is no number is NaN.
    static Row getRenWuInfo(std::string_view text);
    // The memory that a row takes in the catalogue, counted against kMaxHeldBytes.
    static std::size_t heldBytes(const Row& row) {
        return sizeof(Row) + row.size() * sizeof(double);
    }
};

}  // namespace killrw
