/*
 * Turns a leaderboard reply into ranked records. loadXml gives readRows a row parser tied to the
 * board, then sorts the result; readRows itself checks the reply and limits the rows, so another
 * reply of the same layout can bring its own parser. No list means that the reply was refused,
 * whereas an empty list means that the root had children but none with content.
 */
#include "zado/ui/lobby/PaiHangBangReader.h"

#include "platform/xml/XmlNode.h"
#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::ui::lobby {
namespace {

// The longest start of `text` of at most `bytes` bytes that ends between two UTF-8 characters.
std::string utf8Prefix(const std::string& text, std::size_t bytes) {
    // Returning here also keeps text[bytes] below inside the string.
    if (text.size() <= bytes) {
        return text;
    }
    // A byte of the form 10xxxxxx continues a character, so the cut moves back until the first
    // dropped byte starts one. For two three-byte characters and a limit of 4, byte 4 is a
    // continuation and byte 3 a start, so 3 bytes remain.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        --bytes;
    }
    return text.substr(0, bytes);
}

entity::UserEntity readRow(const platform::XmlNode& row, const PaiHangBoard& board) {
    entity::UserEntity record;
    for (const platform::XmlNode field : row.children()) {
        if (!field.isElement()) {
            continue;
        }
        const std::string_view name = field.name();
        const std::string value = web::WebReply::getNodeValue(field);
        if (name == "uid") {
            record.setUid(util::NumberText::toWhole(value));
        } else if (name == "userName") {
            record.setUsername(utf8Prefix(value, PaiHangBangReader::kMaxNameBytes));
        } else if (name == "money") {
            record.setMoney(util::NumberText::toReal(value));
        } else if (name == "silvercoin") {
            // The board names the elements that hold wins and losses. The fixed names are tested
            // first, so they win if a board reuses one of them.
            record.setSilver(util::NumberText::toReal(value));
        } else if (name == board.winsElement) {
            record.setWin(util::NumberText::toWhole(value));
        } else if (name == board.losesElement) {
            record.setLose(util::NumberText::toWhole(value));
        }
    }
    return record;
}

}  // namespace

std::optional<PaiMingRanking::PaiHangList> PaiHangBangReader::loadXml(const std::string& text,
                                                                      const PaiHangBoard& board) {
    return loadXml(web::WebReply(text), board);
}

std::optional<PaiMingRanking::PaiHangList> PaiHangBangReader::loadXml(const web::WebReply& reply,
                                                                      const PaiHangBoard& board) {
    // Capturing the board by reference is enough because readRows calls the parser only before it
    // returns.
    auto list =
        readRows(reply, [&board](const platform::XmlNode& row) { return readRow(row, board); });
    if (list) {
        PaiMingRanking::sortPaiMing(*list);
    }
    return list;
}

std::optional<PaiMingRanking::PaiHangList> PaiHangBangReader::readRows(const web::WebReply& reply,
                                                                       const RowReader& readOne) {
    // Readability is tested first, so the root is looked at only in a parsed reply.
    if (!reply.isReadable() || reply.rootName() != "root" || !reply.root().hasChildren()) {
        return std::nullopt;
    }
    PaiMingRanking::PaiHangList list;
    for (const platform::XmlNode row : reply.root().children()) {
        // The limit counts records kept, not children seen, so text between rows and empty
        // elements use up none of it.
        if (list.size() == kMaxRows) {
            break;
        }
        if (row.isElement() && row.hasChildren()) {
            list.push_back(readOne(row));
        }
    }
    return list;
}

}  // namespace zado::ui::lobby
