#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zado/entity/UserEntity.h"
#include "zado/util/TableVariant.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/ReplyFields.h"

namespace zado::userplayer {

// One request of the shop to the web service: the path under the service's address and the
// body.
struct ShopRequest {
    std::string_view path;
    web::NamedEnvelope envelope;
};

// The shop's requests and the reading of their replies. Names typed by a player travel as
// character data, so that any text arrives unchanged.
class ShopRequests {
public:
    static constexpr std::string_view kCataloguePath = "/web/ZadoGame/DaoJuShangChengZado.do";
    static constexpr std::string_view kBuyPath = "/web/ZadoGame/GouMaiWuPin.do";
    static constexpr std::string_view kGivePath = "/web/ZadoGame/ZengSongWuPin.do";
    static constexpr std::string_view kRenameCardPath = "/web/ZadoGame/DORLUserUpdateName.do";
    static constexpr std::string_view kScoreCardPath = "/web/ZadoGame/UserUpdateScore.do";
    static constexpr std::string_view kGeneralCardPath = "/web/ZadoGame/UseBuyDaoJuCard.do";
    static constexpr int kRenameCard = 1;
    static constexpr int kScoreCard = 2;
    static constexpr int kGeneralCard = 3;

    // The variant's game word: the text table's while the text variant is entered.
    static const std::string& gameType(const util::TableVariant::Traits& variant);

    static ShopRequest catalogue(int yuanXing, std::string_view itemType, int page, int showCount);
    // The purchases carry the game word of the room's variant.
    static ShopRequest buy(const entity::UserEntity& player, const util::TableVariant::Traits& room,
                           int itemId, int jiaGe);
    static ShopRequest give(const entity::UserEntity& player,
                            const util::TableVariant::Traits& room, std::string_view receiver,
                            int itemId, int jiaGe);
    // None for a card id that has no request.
    static std::optional<ShopRequest> card(const entity::UserEntity& player,
                                           const util::TableVariant::Traits& room, int cardId,
                                           std::string_view newName, int jiaGe);

    // The named fields of a purchase reply: the element children of every child of the root
    // "root", a later one replacing an earlier one. A reply that does not read leaves every
    // field unset.
    static web::ReplyFields readReply(const std::string& reply,
                                      std::initializer_list<std::string_view> names);
};

}  // namespace zado::userplayer
