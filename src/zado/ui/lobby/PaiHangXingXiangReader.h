#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "zado/ui/lobby/PaiMingRanking.h"

namespace zado::ui::lobby {

// Reads the reply to a leaderboard row's figure request, laid out as a board reply is: one
// record per child of "root" with content, each with the listed player's "uid", the board row
// it answers ("idx"), the seventeen figure values and the whole pet string ("petinfo").
class PaiHangXingXiangReader {
public:
    // One figure takes some 400 bytes; a longer reply is refused unread, as one that breaks off.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    // No list when the text is longer than kMaxReplyBytes, is no whole XML, its root is not
    // "root" or the root is empty.
    static std::optional<PaiMingRanking::PaiHangList> setXingXiangXml(const std::string& text);
};

}  // namespace zado::ui::lobby
