#pragma once

#include <optional>
#include <string>

#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/web/WebReply.h"

namespace zado::ui::lobby {

// Reads a board reply into its ranked list: one record per child of "root" that has content,
// in document order, whatever the child's name. An element given twice in a row counts with
// its last value, an empty one as "" (0 for a number).
class PaiHangBangReader {
public:
    // No list when the text is no XML, its root is not "root" or the root is empty.
    static std::optional<PaiMingRanking::PaiHangList> loadXml(const std::string& text,
                                                              const PaiHangBoard& board);
    static std::optional<PaiMingRanking::PaiHangList> loadXml(const web::WebReply& reply,
                                                              const PaiHangBoard& board);
};

}  // namespace zado::ui::lobby
