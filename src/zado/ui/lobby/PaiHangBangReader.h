#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/xml/XmlNode.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/web/WebReply.h"

namespace zado::ui::lobby {

// Reads a board reply into its ranked list: one record per child of "root" that has content,
// in document order, whatever the child's name. An element given twice in a row counts with
// its last value, an empty one as "" (0 for a number).
class PaiHangBangReader {
public:
    // The screen keeps one row cell per record and is scrolled by touch alone: rows past this
    // many are no board a player reads, and are not read.
    static constexpr std::size_t kMaxRows = 1000;
    // Eight times the longest name a registration takes, so every account's name stays whole;
    // a longer one is cut at a character's start.
    static constexpr std::size_t kMaxNameBytes = 96;
    // Far more than kMaxRows rows of real records take (some 200 bytes each): a longer reply
    // is refused unread, as one that breaks off.
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

    // No list when the text is no XML, its root is not "root" or the root is empty.
    static std::optional<PaiMingRanking::PaiHangList> loadXml(const std::string& text,
                                                              const PaiHangBoard& board);
    static std::optional<PaiMingRanking::PaiHangList> loadXml(const web::WebReply& reply,
                                                              const PaiHangBoard& board);

    // The walk of every reply laid out like a board's: one record per child of "root" that has
    // content, made by readOne, in document order and at most kMaxRows of them; unranked. No
    // list when the reply is unreadable, its root is not "root" or the root is empty.
    using RowReader = std::function<entity::UserEntity(const platform::XmlNode& row)>;
    static std::optional<PaiMingRanking::PaiHangList> readRows(const web::WebReply& reply,
                                                               const RowReader& readOne);
};

}  // namespace zado::ui::lobby
