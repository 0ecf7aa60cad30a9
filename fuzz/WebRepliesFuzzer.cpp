// Feeds arbitrary bytes as a web-service reply body through the readers of the lobby's, the
// table's and the other screens' replies: the six leaderboards and a listed player's figure,
// the personal record, the divorce, the gift catalogue, the registration and the first figure,
// the forum's pages and results, the wedding hall's pages and blessings, the family's
// information, applicants and answers, the wardrobe's owned items, the shop's catalogue and
// purchase answers, and a figure catalogue page, whose rows then plan figures whose
// parts the input's first bytes choose. A leaderboard keeps no more rows or name bytes than its
// screen shows, and its ranks start at 1 and grow by at most one a row.
#include <memory>
#include <string>
#include <string_view>

#include "FuzzFigures.h"
#include "FuzzSupport.h"
#include "killrw/RenWuCatalogue.h"
#include "zado/main/AccountRegistration.h"
#include "zado/main/RegistrationRequest.h"
#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiHangXingXiangReader.h"
#include "zado/ui/lobby/TongJiRecord.h"
#include "zado/ui/lobby/TongJiReply.h"
#include "zado/ui/tablechat/PresentCatalogueReader.h"
#include "zado/userplayer/ShopRequests.h"
#include "zado/web/FamilyInfoReply.h"
#include "zado/web/ForumReply.h"
#include "zado/web/GeRenXingXiangReader.h"
#include "zado/web/GetXmlValue.h"
#include "zado/web/HunLiDianTangReply.h"
#include "zado/web/LetterReply.h"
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

void readListedFigures(const std::string& body) {
    if (const auto figures = zado::ui::lobby::PaiHangXingXiangReader::setXingXiangXml(body)) {
        require(body.size() <= zado::ui::lobby::PaiHangXingXiangReader::kMaxReplyBytes);
        require(figures->size() <= PaiHangBangReader::kMaxRows);
    }
}

void readCommunityAndShop(const std::string& body) {
    using zado::web::ForumReply;
    if (const auto page = ForumReply::readPostPage(body)) {
        for (const auto& post : page->posts) {
            (void)post.xingxiang.size();
        }
    }
    (void)ForumReply::readReplyPage(body);
    (void)ForumReply::readResult(body);
    for (const auto& item : zado::web::GeRenXingXiangReader::read(body)) {
        (void)item.getItemType();
    }
    (void)zado::web::GetXmlValue::LoadXml(body);
    (void)zado::web::HunLiDianTangReply::readPage(body);
    (void)zado::web::HunLiDianTangReply::readZhuFu(body);
    const auto purchase =
        zado::userplayer::ShopRequests::readReply(body, {"mess", "money", "propFlg"});
    (void)purchase.valueOr("mess", "");
}

// The family screen's replies: the family information, the applicants, and the result code and
// named fields that its other answers read. A reply that carries nothing for the family root
// gives no code, no field and no applicant.
void readFamily(const std::string& body) {
    using zado::web::FamilyInfoReply;
    using zado::web::LetterReply;
    const auto info = FamilyInfoReply::read(body);
    const LetterReply reply(body, LetterReply::kFamilyRoot);
    require(info.has_value() == reply.hasRoot());
    if (info && info->members) {
        for (const auto& member : *info->members) {
            (void)member.getGrade();
        }
    }
    const auto applicants = FamilyInfoReply::applicants(reply);
    std::string uid;
    reply.read({{"b", &uid}, {"f", &uid}});
    if (!reply.carries()) {
        require(applicants.empty() && uid.empty() && reply.resultCode().empty());
        require(!info ||
                (info->myPosition == 0 && !info->family && !info->members && !info->allFamilies));
    }
}

// A page read as the login's catalogue fetch reads one, then figures planned on it.
void readCataloguePage(const std::string& body) {
    using killrw::RenWuCatalogue;
    if (body.size() > RenWuCatalogue::kMaxPageBytes) {
        return;
    }
    const zado::web::WebReply reply(body);
    auto lists = RenWuCatalogue::emptyLists();
    std::size_t rows = 0;
    for (const auto& list : zado::web::ReplyWalk::listWalk(reply)) {
        const auto position = RenWuCatalogue::positionOf(list.name);
        for (std::size_t i = 0; position && i < list.items.size() && rows < 4096; ++i, ++rows) {
            lists[*position].push_back(RenWuCatalogue::getRenWuInfo(list.items[i]));
        }
    }
    zado::fuzz::planFigures(std::move(lists), body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(zado::fuzz::inputText(data, size));
    readBoards(body);
    readListedFigures(body);
    readCommunityAndShop(body);
    readFamily(body);
    readCataloguePage(body);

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
