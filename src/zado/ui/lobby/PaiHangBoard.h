#pragma once

#include <array>
#include <string_view>

#include "zado/util/TableVariant.h"

namespace zado::ui::lobby {

// One of the six leaderboards: the button that asks for it, its web paths per variant, the
// reply elements that carry its pair of counts and its column headings. The boards differ in
// nothing else.
struct PaiHangBoard {
    enum Kind { kZongHe, kShaShou, kJingCha, kPingMin, kMeiLi, kMingQi, kCount };
    static constexpr int kHeadingCount = 5;

    Kind kind;
    std::string_view buttonName;
    std::string_view voicePath;
    std::string_view textPath;
    std::string_view winsElement;
    std::string_view losesElement;
    std::array<std::string_view, kHeadingCount> headings;

    // The path of the room's variant; with no room chosen, that of the variant whose boards are
    // shown outside the rooms.
    std::string_view path(const util::TableVariant::Traits& room) const;

    static const PaiHangBoard& of(Kind kind);
    static const std::array<PaiHangBoard, kCount>& all();
};

}  // namespace zado::ui::lobby
