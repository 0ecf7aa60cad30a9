/*
 * Turns the XML text of one server message into a ParsedMessage, steered by a static table with
 * one row per message kind. The first use of the table builds a catalogue from it, which pairs
 * each row with a MessageKind and indexes the rows by name; after that it is only read and is
 * shared by all XmlDataHelper objects. A text passes through dateHelper, which parses it, looks up
 * the root's name and calls the parser in the row. Each of those parsers ends in collectFields,
 * which picks out the wanted fields and treats chat text. The static lookups answer from the same
 * catalogue without any message.
 */
#include "zado/socketdata/XmlDataHelper.h"

#include <exception>
#include <iterator>
#include <vector>

#include "platform/log/Log.h"
#include "platform/xml/XmlDocument.h"
#include "zado/socketdata/NameIndex.h"
#include "zado/util/ChatUtil.h"

namespace zado::socketdata {
namespace {

using Parser = std::optional<ParsedMessage> (XmlDataHelper::*)(platform::XmlNode,
                                                               const MessageKind&) const;

// The catalogue of incoming kinds: the kind, its parser, the field elements it wants ("c0-cN"
// for numbered ones), its chat-like fields in the voice and in the text variant, and the
// position of its filter id in each variant (0: none).
struct KindRow {
    // The name of the message's root element, which is the key in the index. It views a string
    // literal, so copies of the view stay valid for the whole run.
    std::string_view kind;
    // A pointer to member rather than a plain function, because the parser needs the helper object
    // that knows the room's variant.
    Parser parser;
    // The order of the names matters, since positions are counted along it from 1. "c0-c5" stands
    // for six fields, with c0 at position 1 and c5 at position 6, and "c0-c0" stands for a single
    // one.
    std::string_view fields;
    // Only ServerChat has different chat-like fields per variant: c3 and c5 here against c2 in the
    // text variant. A field listed in one column alone is passed on untreated in the other
    // variant.
    std::string_view chatLikeInVoice;
    std::string_view chatLikeInText;
    // Counted from 1 along the fields column, so 4 in a "c0-c3" row means c3. It need not be the
    // last field: ServerGameOver has 82 fields and its filter id at 50, which is c49.
    std::size_t filterIdInVoice;
    // Equal to the voice column in each row but ServerYiYan, which has 6 for voice and 4 for text.
    std::size_t filterIdInText;
};

}  // namespace

// A table row together with the field rules built from its strings, so that the strings are turned
// into a MessageKind once per run and not once per message.
struct XmlDataHelper::KnownKind {
    // Points into the static table inside catalogue(), which outlives every KnownKind.
    const KindRow* row;
    // Parsed messages are given the address of this object, so it must stay where it is once the
    // catalogue is built.
    MessageKind kind;
};

// The index maps a kind's name to its place in the vector, so the two must be filled together and
// in step.
struct XmlDataHelper::Catalogue {
    // In table order, which is also the order knownKinds reports. Nothing may be added after the
    // build, because growth would move the entries and leave dangling the pointers that findKind
    // has handed out.
    std::vector<KnownKind> kinds;
    // Holds positions in the vector rather than pointers, so it stays right while the vector is
    // being filled and when the catalogue is moved.
    NameIndex index;
};

// Both the table and the catalogue are function-local statics: the catalogue is built on the first
// call, and C++ makes other threads that arrive meanwhile wait for it. The table has to be static
// too, since the catalogue keeps pointers to its rows after this method returns. To add a kind,
// write a row here, a declaration in the class and a ZADO_KIND_PARSER line below.
const XmlDataHelper::Catalogue& XmlDataHelper::catalogue() {
    // Forming the parsers' addresses needs the class's access, hence the table lives here.
    // clang-format off
    static const KindRow kKindRows[] = {
        {"LoginInfo", &XmlDataHelper::isLoginInfoXml, "userId userName grade baseMoney gameRoomId money win lose escapeNum yuanXing faXing yanJing biZi zui er yiFu kuZi xie shiPin neiShiPin taoZhuang erHuan xiangLian weiJin wenShen beiJing figureFlag silver crown", "", "", 0, 0},
        {"LogoutInfo", &XmlDataHelper::isLogoutInfoXml, "playerInfoStr", "", "", 0, 0},
        {"LoginEveryInfo", &XmlDataHelper::isLoginEveryInfoXml, "playerInfoStr", "", "", 0, 0},
        {"YiDiLoginMsg", &XmlDataHelper::isYiDiLoginMsgXml, "userId", "", "", 0, 0},
        {"ServerGMKickSaveObjectMsg", &XmlDataHelper::isServerGMKickSaveObjectMsgXml, "c0-c0", "", "", 0, 0},
        {"ServerGMKickMsg", &XmlDataHelper::isServerGMKickMsgXml, "c0-c0", "", "", 0, 0},
        {"GMMsg", &XmlDataHelper::isGMMsgXml, "c0-c0", "", "", 0, 0},
        {"FourChairStatusData", &XmlDataHelper::isFourChairStatusDataXml, "groupId tableStr0 tableStr1 tableStr2 tableStr3", "", "", 0, 0},
        {"FourChairStatusDataOver", &XmlDataHelper::isFourChairStatusDataOverXml, "groupId tableStr0 tableStr1 tableStr2 count", "", "", 0, 0},
        {"TableStatusDataToClient", &XmlDataHelper::isTableStatusDataToClientXml, "tableId tableData", "", "", 0, 0},
        {"SitDownTable", &XmlDataHelper::isSitDownTableXml, "tableId gameRoomIdStr", "", "", 0, 0},
        {"TableIpFail", &XmlDataHelper::isTableIpFailXml, "tableId", "", "", 0, 0},
        {"UserMax", &XmlDataHelper::isUserMaxXml, "tableId", "", "", 0, 0},
        {"TenUserListMessage", &XmlDataHelper::isTenUserListMessageXml, "tenUserList", "", "", 0, 0},
        {"LobbyChatToEveryPlayer", &XmlDataHelper::isLobbyChatToEveryPlayerXml, "chat", "chat", "chat", 0, 0},
        {"ServerPlayerInfo", &XmlDataHelper::isServerPlayerInfoXml, "c0-c5", "", "", 0, 0},
        {"SPlayerMoney", &XmlDataHelper::isSPlayerMoneyXml, "c0-c1", "", "", 0, 0},
        {"SPlayerSilver", &XmlDataHelper::isSPlayerSilverXml, "c0-c1", "", "", 0, 0},
        {"UserTakingPetInfo", &XmlDataHelper::isUserTakingPetInfoXml, "userPetId petClothing nextRefreshTime", "", "", 0, 0},
        {"UserLargePic", &XmlDataHelper::isUserLargePicXml, "largePic", "", "", 0, 0},
        {"UserMessage", &XmlDataHelper::isUserMessageXml, "c0-c1", "", "", 0, 0},
        {"ServerTanChuMess", &XmlDataHelper::isServerTanChuMessXml, "c0-c3", "", "", 4, 4},
        {"SLaBa", &XmlDataHelper::isSLaBaXml, "c0-c1", "c0", "c0", 0, 0},
        {"SDaLaBa", &XmlDataHelper::isSDaLaBaXml, "c0-c1", "c1", "c1", 0, 0},
        {"AnnouncementChat", &XmlDataHelper::isAnnouncementChatXml, "c0-c0", "", "", 0, 0},
        {"PublicNotice", &XmlDataHelper::isPublicNotice, "c0-c0", "", "", 0, 0},
        {"ServerFigureFinish", &XmlDataHelper::isServerFigureFinishXml, "uid", "", "", 0, 0},
        {"UserPropose", &XmlDataHelper::isUserPropose, "c0-c2", "", "", 3, 3},
        {"UserMarrySuccess", &XmlDataHelper::isUserMarrySuccess, "c0-c2", "", "", 3, 3},
        {"JoinOrLeaveFamily", &XmlDataHelper::isJoinOrLeaveFamily, "c0-c0", "", "", 0, 0},
        {"TaskUserChangeToClient", &XmlDataHelper::isServerTaskUserChangeToClientXml, "c0-c3", "", "", 0, 0},
        {"TaskOver", &XmlDataHelper::isServerTaskOverToClientXml, "c0-c0", "", "", 0, 0},
        {"TaskTimer", &XmlDataHelper::isServerTaskTimerToClientXml, "c0-c2", "", "", 0, 0},
        {"ThrowBottleMessToClient", &XmlDataHelper::isServerThrowBottleMessToClientXml, "c0-c0", "", "", 0, 0},
        {"TPlayerInfo", &XmlDataHelper::isTPlayerInfoXml, "c0-c39", "", "", 40, 40},
        {"STPlayerInfo", &XmlDataHelper::isSTPlayerInfoXml, "c0-c39", "", "", 40, 40},
        {"ServerSyncId", &XmlDataHelper::isServerSyncIdXml, "c0-c6", "", "", 7, 7},
        {"ServerPlayerAgreeStart", &XmlDataHelper::isServerPlayerAgreeStartXml, "tableId userId chairId filterId", "", "", 4, 4},
        {"PlayerAgreeStartGameMessage", &XmlDataHelper::isPlayerAgreeStartGameMessage, "c0-c16", "", "", 16, 16},
        {"PlayerOutTable", &XmlDataHelper::isPlayerOutTableXml, "tableId userId userName panGuanName fangZhu filterId", "", "", 6, 6},
        {"PlayerOutTableGoToDaoJuShangCheng", &XmlDataHelper::isPlayerOutTableGoToDaoJuShangChengXml, "tableId userId userName panGuanName fangZhu filterId", "", "", 6, 6},
        {"ServerEnterTableMsg", &XmlDataHelper::isServerEnterTableMsgXml, "c0-c1", "", "", 0, 0},
        {"SendPangGuanZheInfo", &XmlDataHelper::isServerSendPangGuanZheInfoXml, "c0-c2", "", "", 3, 3},
        {"ServerChat", &XmlDataHelper::isServerChatXml, "c0-c6", "c3 c5", "c2", 0, 0},
        {"ServerTeamChat", &XmlDataHelper::isServerTeamChatXml, "c0-c4", "c3", "c3", 0, 0},
        {"ServerNoStartGameFaYan", &XmlDataHelper::isServerNoStartGameFaYanXml, "c0-c7", "", "", 7, 7},
        {"ServerSayNameAndPaiMai", &XmlDataHelper::isServerSayNameAndPaiMaiXml, "c0-c4", "", "", 4, 4},
        {"ServerNoStartGamePaiMaiName", &XmlDataHelper::isServerNoStartGamePaiMaiNameXml, "c0-c1", "", "", 0, 0},
        {"ServerOverSay", &XmlDataHelper::isServerOverSay, "c0-c2", "", "", 3, 3},
        {"ServerSayUserId", &XmlDataHelper::isServerSayUserIdXml, "c0-c4", "", "", 5, 5},
        {"ServerGameStart", &XmlDataHelper::isServerGameStartXml, "c0-c1", "", "", 2, 2},
        {"ServerFaGuanMess", &XmlDataHelper::isServerFaGuanMessXml, "c0-c2", "", "", 3, 3},
        {"JingShaMinCountMess", &XmlDataHelper::isServerJingShaMinCountMessageXml, "c0-c11", "", "", 8, 8},
        {"ServerHeiTianSync", &XmlDataHelper::isServerHeiTianSyncXml, "c0-c18", "", "", 19, 19},
        {"ServerZevEduPiao", &XmlDataHelper::isServerZevEduPiaoXml, "c0-c3", "", "", 4, 4},
        {"ServerYanRenPiao", &XmlDataHelper::isServerYanRenPiaoXml, "c0-c3", "", "", 4, 4},
        {"ServerChaRenChairCard", &XmlDataHelper::isServerChaRenChairCardXml, "c0-c3", "", "", 4, 4},
        {"InjectInfo", &XmlDataHelper::isInjectInfoXml, "c0-c2", "", "", 3, 3},
        {"ServerGameState", &XmlDataHelper::isServerGameStateXml, "c0-c2", "", "", 3, 3},
        {"ServerYiYan", &XmlDataHelper::isServerYiYanXml, "c0-c5", "", "", 6, 4},
        {"ServerBaiTianFaYan", &XmlDataHelper::isServerBaiTianFaYanXml, "c0-c5", "", "", 6, 6},
        {"ServerTouPiaoTimeSync", &XmlDataHelper::isServerTouPiaoTimeSyncXml, "c0-c17", "", "", 18, 18},
        {"ServerBaoFeiSyncId", &XmlDataHelper::isServerBaoFeiSyncIdXml, "c0-c3", "", "", 4, 4},
        {"ServerBaiTianGongGongFaYan", &XmlDataHelper::isServerBaiTianGongGongFaYanXml, "c0-c2", "", "", 3, 3},
        {"ServerPkInfo", &XmlDataHelper::isServerPkInfoXml, "c0-c2", "", "", 3, 3},
        {"ServerNoPkUserNoFaYan", &XmlDataHelper::isServerNoPkUserNoFaYanXml, "c0-c2", "", "", 3, 3},
        {"ServerChangWaiFaYan", &XmlDataHelper::isServerChangWaiFaYanXml, "c0-c2", "", "", 3, 3},
        {"ServerPKChairId", &XmlDataHelper::isServerPKChairIdXml, "c0-c2", "", "", 3, 3},
        {"BackWanJiaGameState", &XmlDataHelper::isServerBackWanJiaGameStateMessageXml, "c0-c2", "", "", 3, 3},
        {"ServerGameOver", &XmlDataHelper::isServerGameOverXml, "c0-c81", "", "", 50, 50},
        {"ServerGameResultMess", &XmlDataHelper::isServerGameResultMessXml, "c0-c3", "", "", 4, 4},
        {"ShowPlayerShenFenInfo", &XmlDataHelper::isShowPlayerShenFenInfo, "c0-c2", "", "", 3, 3},
        {"ServerBiaoQingMessage", &XmlDataHelper::isServerBiaoQingMessageXml, "c0-c4", "", "", 5, 5},
        {"ServerMoFaUserMoney", &XmlDataHelper::isServerMoFaUserMoneyXml, "c0-c4", "", "", 5, 5},
        {"ServerPresent", &XmlDataHelper::isServerPresentXml, "c0-c4", "", "", 4, 4},
        {"ServerRequestKick", &XmlDataHelper::isServerRequestKickXml, "c0-c3", "", "", 4, 4},
        {"SSayPic", &XmlDataHelper::isSSayPicXml, "c0-c3", "", "", 4, 4},
        {"SPPic", &XmlDataHelper::isSPPicXml, "c0-c3", "", "", 0, 0},
    };
    // clang-format on
    static const Catalogue kCatalogue = [] {
        // The index is given the number of rows up front, taken from the table itself, so a new
        // row needs no count changed here.
        Catalogue built{{}, NameIndex(std::size(kKindRows))};
        built.kinds.reserve(std::size(kKindRows));
        for (const KindRow& row : kKindRows) {
            // The size before the push is the place the row is about to take: LoginInfo gets 0,
            // LogoutInfo gets 1. Indexing after the push would make each lookup land one entry too
            // far.
            built.index.add(row.kind, built.kinds.size());
            built.kinds.push_back(
                KnownKind{&row, MessageKind(row.fields, row.chatLikeInVoice, row.chatLikeInText)});
        }
        return built;
    }();
    return kCatalogue;
}

// Gives null for a name that is not in the table, and callers must check for it. Any other result
// points into the static catalogue, so it may be kept and shared without ownership.
const XmlDataHelper::KnownKind* XmlDataHelper::findKind(std::string_view name) {
    const Catalogue& known = catalogue();
    const std::optional<std::size_t> found = known.index.find(name);
    return found ? &known.kinds[*found] : nullptr;
}

namespace {

// Most values are ids, seats and tokens.
constexpr std::size_t kTypicalFieldBytes = 12;

// The escape runs first and the word filter works on its result. The order is part of the outcome,
// since the filter sees the escaped form and not what the player typed.
std::string treatChat(std::string_view text) {
    return util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(std::string(text)));
}

}  // namespace

// Each check here drops the message with a debug log line and an empty result, so a caller sees no
// exception for malformed XML, a root without children or an unknown kind. The text is taken by
// value and moved into the document, which spares a second copy when the caller moves it in as
// well.
std::optional<ParsedMessage> XmlDataHelper::dateHelper(std::string text) const {
    // The document stays in scope to the end of the method, because the root node used by the
    // parser below belongs to it.
    const auto document = platform::XmlDocument::parseOwned(std::move(text));
    const platform::XmlNode root = document.firstNode();
    if (!document) {
        ZADO_LOG(Debug, "dropped a message that is no XML: " << document.error());
        return std::nullopt;
    }
    // A root with no child nodes is dropped even when its name is a known kind, so an empty
    // "<UserMax/>" gives no message rather than one without values.
    if (!root.isElement() || !root.hasChildren()) {
        ZADO_LOG(Debug, "dropped a message without a root element holding fields");
        return std::nullopt;
    }
    const KnownKind* known = findKind(root.name());
    if (known == nullptr) {
        // An unknown name comes straight from the input and may be of any length, so the log shows
        // at most 64 bytes of it. The log line further down needs no such cut, because by then the
        // name is one from the table.
        ZADO_LOG(Debug, "dropped a message of unknown kind " << root.name().substr(0, 64));
        return std::nullopt;
    }
    // Covers what the parser, the chat treatment and the storing of values may throw,
    // std::bad_alloc included. The half-filled message is local to collectFields and is destroyed
    // as the exception leaves it, so no part of it reaches the caller.
    try {
        // The row is shared by all helpers, while the object before the arrow supplies the
        // variant. That is how one table serves both voice and text rooms.
        return (this->*known->row->parser)(root, known->kind);
    } catch (const std::exception& failure) {
        ZADO_LOG(Debug, "dropped " << root.name() << " message: " << failure.what());
        return std::nullopt;
    }
}

// Returns an own copy, so the result stays usable after the document is gone.
std::string XmlDataHelper::getNodeValue(platform::XmlNode field) {
    return std::string(field.value());
}

std::size_t XmlDataHelper::filterIdPosition(std::string_view kind,
                                            util::TableVariant::Catalogue catalogue) {
    const KnownKind* known = findKind(kind);
    if (known == nullptr) {
        // The same 0 as for a known kind without a filter id; a caller that has to tell the two
        // apart can ask knownKinds.
        return 0;
    }
    // Only Voice is tested, so any other catalogue value reads the text column. For ServerYiYan
    // this gives 6 for voice and 4 otherwise.
    return catalogue == util::TableVariant::Catalogue::Voice ? known->row->filterIdInVoice
                                                             : known->row->filterIdInText;
}

std::optional<std::size_t> XmlDataHelper::fieldPosition(std::string_view kind,
                                                        const FieldName& name) {
    const KnownKind* known = findKind(kind);
    // An unknown kind and an unknown field name both come back as no value, so the caller cannot
    // tell which of the two was missing.
    return known == nullptr ? std::nullopt : known->kind.position(name);
}

// The vector is new on each call, but its views point at the table's literals and stay valid after
// the vector is gone.
std::vector<std::string_view> XmlDataHelper::knownKinds() {
    std::vector<std::string_view> kinds;
    for (const KnownKind& known : catalogue().kinds) {
        kinds.push_back(known.row->kind);
    }
    return kinds;
}

std::optional<ParsedMessage> XmlDataHelper::collectFields(platform::XmlNode root,
                                                          const MessageKind& kind) const {
    // Asked once per message, so that kinds without chat-like fields skip the per-field name check
    // below.
    const bool chatLike = kind.hasChatLikeFields();
    const auto catalogue = variantCatalogue_;
    // The last number is a size estimate for the value text, not a limit taken from the input: 7
    // fields give 84 bytes and 40 fields give 480. The message also gets the address of the kind,
    // which is why the kind must be one from the static catalogue.
    ParsedMessage message(root.name(), kind.fieldCount(), kind.fieldCount() * kTypicalFieldBytes,
                          &kind);
    root.forEachGrandchildElement([&](std::string_view name, std::string_view value) {
        // Unwanted elements are skipped without leaving a gap, so they do not shift the positions
        // of the wanted ones. Nothing is appended for a wanted field that is absent either, so
        // positions match the catalogue when the wanted fields arrive complete and in its order.
        if (!kind.wants(name)) {
            return;
        }
        if (chatLike && kind.isChatLike(name, catalogue)) {
            // The message receives the treated text and the raw value side by side. In a
            // ServerChat message from a voice room c3 and c5 come this way while c2 takes the
            // plain branch; in a text room it is the reverse.
            message.appendTreated(treatChat(value), value);
        } else {
            message.append(value);
        }
    });
    return message;
}

// Every parser reads its kind the same way; they differ in the fields their row names.
#define ZADO_KIND_PARSER(name)                                                        \
    std::optional<ParsedMessage> XmlDataHelper::name(platform::XmlNode root,          \
                                                     const MessageKind& kind) const { \
        return collectFields(root, kind);                                             \
    }

// Each name must match a declaration in the class and be used by a row. Without its line here a
// parser named in the table fails at link time, and a parser without a row is never called.
ZADO_KIND_PARSER(isLoginInfoXml)
ZADO_KIND_PARSER(isLogoutInfoXml)
ZADO_KIND_PARSER(isLoginEveryInfoXml)
ZADO_KIND_PARSER(isYiDiLoginMsgXml)
ZADO_KIND_PARSER(isServerGMKickSaveObjectMsgXml)
ZADO_KIND_PARSER(isServerGMKickMsgXml)
ZADO_KIND_PARSER(isGMMsgXml)
ZADO_KIND_PARSER(isFourChairStatusDataXml)
ZADO_KIND_PARSER(isFourChairStatusDataOverXml)
ZADO_KIND_PARSER(isTableStatusDataToClientXml)
ZADO_KIND_PARSER(isSitDownTableXml)
ZADO_KIND_PARSER(isTableIpFailXml)
ZADO_KIND_PARSER(isUserMaxXml)
ZADO_KIND_PARSER(isTenUserListMessageXml)
ZADO_KIND_PARSER(isLobbyChatToEveryPlayerXml)
ZADO_KIND_PARSER(isServerPlayerInfoXml)
ZADO_KIND_PARSER(isSPlayerMoneyXml)
ZADO_KIND_PARSER(isSPlayerSilverXml)
ZADO_KIND_PARSER(isUserTakingPetInfoXml)
ZADO_KIND_PARSER(isUserLargePicXml)
ZADO_KIND_PARSER(isUserMessageXml)
ZADO_KIND_PARSER(isServerTanChuMessXml)
ZADO_KIND_PARSER(isSLaBaXml)
ZADO_KIND_PARSER(isSDaLaBaXml)
ZADO_KIND_PARSER(isAnnouncementChatXml)
ZADO_KIND_PARSER(isPublicNotice)
ZADO_KIND_PARSER(isServerFigureFinishXml)
ZADO_KIND_PARSER(isUserPropose)
ZADO_KIND_PARSER(isUserMarrySuccess)
ZADO_KIND_PARSER(isJoinOrLeaveFamily)
ZADO_KIND_PARSER(isServerTaskUserChangeToClientXml)
ZADO_KIND_PARSER(isServerTaskOverToClientXml)
ZADO_KIND_PARSER(isServerTaskTimerToClientXml)
ZADO_KIND_PARSER(isServerThrowBottleMessToClientXml)
ZADO_KIND_PARSER(isTPlayerInfoXml)
ZADO_KIND_PARSER(isSTPlayerInfoXml)
ZADO_KIND_PARSER(isServerSyncIdXml)
ZADO_KIND_PARSER(isServerPlayerAgreeStartXml)
ZADO_KIND_PARSER(isPlayerAgreeStartGameMessage)
ZADO_KIND_PARSER(isPlayerOutTableXml)
ZADO_KIND_PARSER(isPlayerOutTableGoToDaoJuShangChengXml)
ZADO_KIND_PARSER(isServerEnterTableMsgXml)
ZADO_KIND_PARSER(isServerSendPangGuanZheInfoXml)
ZADO_KIND_PARSER(isServerChatXml)
ZADO_KIND_PARSER(isServerTeamChatXml)
ZADO_KIND_PARSER(isServerNoStartGameFaYanXml)
ZADO_KIND_PARSER(isServerSayNameAndPaiMaiXml)
ZADO_KIND_PARSER(isServerNoStartGamePaiMaiNameXml)
ZADO_KIND_PARSER(isServerOverSay)
ZADO_KIND_PARSER(isServerSayUserIdXml)
ZADO_KIND_PARSER(isServerGameStartXml)
ZADO_KIND_PARSER(isServerFaGuanMessXml)
ZADO_KIND_PARSER(isServerJingShaMinCountMessageXml)
ZADO_KIND_PARSER(isServerHeiTianSyncXml)
ZADO_KIND_PARSER(isServerZevEduPiaoXml)
ZADO_KIND_PARSER(isServerYanRenPiaoXml)
ZADO_KIND_PARSER(isServerChaRenChairCardXml)
ZADO_KIND_PARSER(isInjectInfoXml)
ZADO_KIND_PARSER(isServerGameStateXml)
ZADO_KIND_PARSER(isServerYiYanXml)
ZADO_KIND_PARSER(isServerBaiTianFaYanXml)
ZADO_KIND_PARSER(isServerTouPiaoTimeSyncXml)
ZADO_KIND_PARSER(isServerBaoFeiSyncIdXml)
ZADO_KIND_PARSER(isServerBaiTianGongGongFaYanXml)
ZADO_KIND_PARSER(isServerPkInfoXml)
ZADO_KIND_PARSER(isServerNoPkUserNoFaYanXml)
ZADO_KIND_PARSER(isServerChangWaiFaYanXml)
ZADO_KIND_PARSER(isServerPKChairIdXml)
ZADO_KIND_PARSER(isServerBackWanJiaGameStateMessageXml)
ZADO_KIND_PARSER(isServerGameOverXml)
ZADO_KIND_PARSER(isServerGameResultMessXml)
ZADO_KIND_PARSER(isShowPlayerShenFenInfo)
ZADO_KIND_PARSER(isServerBiaoQingMessageXml)
ZADO_KIND_PARSER(isServerMoFaUserMoneyXml)
ZADO_KIND_PARSER(isServerPresentXml)
ZADO_KIND_PARSER(isServerRequestKickXml)
ZADO_KIND_PARSER(isSSayPicXml)
ZADO_KIND_PARSER(isSPPicXml)

#undef ZADO_KIND_PARSER

}  // namespace zado::socketdata
