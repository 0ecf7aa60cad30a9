// Stores a game server's "LoginInfo" reply in the player's record: either the 29 field texts
// come from the input and are sent in the message's form, or the input is the message text
// itself. Then every value derived from the record is computed.
#include <array>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/OutgoingXml.h"
#include "zado/socketdata/XmlDataHelper.h"

namespace {

constexpr std::array<const char*, 29> kFieldNames = {
    "userId",  "userName",  "grade",      "baseMoney", "gameRoomId", "money",
    "win",     "lose",      "escapeNum",  "yuanXing",  "faXing",     "yanJing",
    "biZi",    "zui",       "er",         "yiFu",      "kuZi",       "xie",
    "shiPin",  "neiShiPin", "taoZhuang",  "erHuan",    "xiangLian",  "weiJin",
    "wenShen", "beiJing",   "figureFlag", "silver",    "crown"};

std::string messageText(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return input.ConsumeRemainingBytesAsString();
    }
    zado::socketdata::OutgoingXml message("LoginInfo");
    for (const char* name : kFieldNames) {
        message.plain(name, input.ConsumeRandomLengthString());
    }
    return message.text();
}

void deriveEverything(zado::entity::UserEntity& user) {
    (void)user.getScore();
    (void)user.countGameNumber();
    (void)user.getWinning();
    (void)user.getLosing();
    user.faXingPrev();
    user.yanJingNext();
    user.biZiPrev();
    user.zuiNext();
    user.erPrev();
    const int face = user.getFaXing();
    zado::fuzz::require(face <= 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const zado::socketdata::XmlDataHelper parser;
    const std::optional<zado::socketdata::ParsedMessage> message =
        parser.dateHelper(messageText(input));
    if (!message || message->kind() != "LoginInfo") {
        return 0;
    }
    zado::entity::UserEntity user;
    user.fillFromLoginInfo(message->items());
    deriveEverything(user);
    return 0;
}
