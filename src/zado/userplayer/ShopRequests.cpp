/*
 * Builds the shop's web requests as pairs of a path and a named body, and picks named fields out
 * of the replies. The purchase bodies grow from one shared start with the player's user name and
 * password, while the catalogue has a body of its own without player fields. The functions keep no
 * state and send nothing; the caller passes the request on and hands the reply text to the reader.
 */
#include "zado/userplayer/ShopRequests.h"

#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace zado::userplayer {
namespace {

constexpr std::string_view kGroup = "item";

// The fields every purchase body starts with.
web::NamedEnvelope signedBy(const entity::UserEntity& player) {
    web::NamedEnvelope envelope(kGroup);
    envelope.cdata("userName", player.getUsername()).text("password", player.getPwd());
    return envelope;
}

}  // namespace

// Only the text variant gets the text game's word; every other variant falls to the general one.
const std::string& ShopRequests::gameType(const util::TableVariant::Traits& variant) {
    return variant == util::TableVariant::of("text") ? util::ZadoTextGameConst::GameType
                                                     : util::ZadoGameConst::GameType;
}

ShopRequest ShopRequests::catalogue(int yuanXing, std::string_view itemType, int page,
                                    int showCount) {
    web::NamedEnvelope envelope("wupin");
    envelope.text("yuanxing", yuanXing)
        .text("itemtype", itemType)
        .text("page", page)
        .text("showCount", showCount)
        .text("goumaiflg", "0");
    // The path is a view of a class constant, so it stays valid however long the request is kept.
    return {kCataloguePath, std::move(envelope)};
}

ShopRequest ShopRequests::buy(const entity::UserEntity& player,
                              const util::TableVariant::Traits& room, int itemId, int jiaGe) {
    web::NamedEnvelope envelope = signedBy(player);
    envelope.text("uid", player.getUid())
        .text("gameitemsid", itemId)
        .text("jiaGe", jiaGe)
        .text("gametype", gameType(room));
    return {kBuyPath, std::move(envelope)};
}

ShopRequest ShopRequests::give(const entity::UserEntity& player,
                               const util::TableVariant::Traits& room, std::string_view receiver,
                               int itemId, int jiaGe) {
    web::NamedEnvelope envelope = signedBy(player);
    envelope.cdata("zengSongName", receiver)
        .text("gameitemsid", itemId)
        .text("jiaGe", jiaGe)
        .text("gametype", gameType(room));
    return {kGivePath, std::move(envelope)};
}

// The card id picks both the path and the remaining fields: the rename card adds the new name,
// price and game word, the score card the price alone, the general card the price and game word.
// For an id such as 4 the body begun here is dropped and nothing is returned, so the caller must
// test the result.
std::optional<ShopRequest> ShopRequests::card(const entity::UserEntity& player,
                                              const util::TableVariant::Traits& room, int cardId,
                                              std::string_view newName, int jiaGe) {
    web::NamedEnvelope envelope = signedBy(player);
    envelope.text("gameitemsid", cardId);
    switch (cardId) {
        case kRenameCard:
            envelope.cdata("newName", newName)
                .text("jiaGe", jiaGe)
                .text("gametype", gameType(room));
            return ShopRequest{kRenameCardPath, std::move(envelope)};
        case kScoreCard:
            envelope.text("jiaGe", jiaGe);
            return ShopRequest{kScoreCardPath, std::move(envelope)};
        case kGeneralCard:
            envelope.text("jiaGe", jiaGe).text("gametype", gameType(room));
            return ShopRequest{kGeneralCardPath, std::move(envelope)};
        default:
            return std::nullopt;
    }
}

web::ReplyFields ShopRequests::readReply(const std::string& reply,
                                         std::initializer_list<std::string_view> names) {
    web::ReplyFields fields(names);
    const web::WebReply parsed(reply);
    // Rows are walked only in a whole reply under the expected root. Otherwise the fields go back
    // as constructed, so a caller has to handle unset fields and not only unexpected values.
    if (parsed.isWhole() && parsed.rootName() == "root") {
        web::ReplyWalk::rowWalk(parsed, fields);
    }
    return fields;
}

}  // namespace zado::userplayer
