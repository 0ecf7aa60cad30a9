// Feeds arbitrary bytes as a web-service reply body through the readers of the lobby's and the
// table's replies: the six leaderboards, the personal record, the divorce, the gift catalogue,
// the registration and the first figure. A leaderboard keeps no more rows or name bytes than
// its screen shows, and its ranks start at 1 and grow by at most one a row.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "zado/main/AccountRegistration.h"
#include "zado/main/RegistrationRequest.h"
#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/TongJiRecord.h"
#include "zado/ui/lobby/TongJiReply.h"
#include "zado/ui/tablechat/PresentCatalogueReader.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace {

using zado::fuzz::require;
using zado::ui::lobby::PaiHangBangReader;

void readBoards(const std::string& body) {
    for (const auto& board : zado::ui::lobby::PaiHangBoard::all()) {
        const auto list = PaiHangBangReader::loadXml(body, board);
        if (!list) {
            continue;
        }
        require(list->size() <= PaiHangBangReader::kMaxRows);
        int rank = 0;
        for (const auto& row : *list) {
            require(row.getUsername().size() <= PaiHangBangReader::kMaxNameBytes);
            require(row.getPaiMing() == rank || row.getPaiMing() == rank + 1);
            rank = row.getPaiMing();
            (void)row.getScore();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(zado::fuzz::inputText(data, size));
    readBoards(body);

    (void)zado::ui::lobby::TongJiRecord::fromReply(body);
    const zado::ui::lobby::TongJiReply divorce(body);
    bool anyField = false;
    divorce.forEachField([&anyField](std::string_view, std::string_view) { anyField = true; });
    require(divorce.isReadable() || !anyField);

    if (const auto presents = zado::ui::tablechat::PresentCatalogueReader::read(body)) {
        for (const auto& present : *presents) {
            (void)present.getType();
        }
    }

    if (const auto code = zado::main::RegistrationRequest::replyCode(body)) {
        (void)zado::main::AccountRegistration::refusalPrompt(*code);
    }

    const zado::web::WebReply figureReply(body);
    zado::web::ReplyFields flag{"flg"};
    zado::web::ReplyWalk::fieldWalk(figureReply, flag, "root");
    (void)flag.valueOr("flg", "");
    return 0;
}
