/*
 * Declares the parser that turns server message texts into ParsedMessage values, along with static
 * lookups into its catalogue of known kinds. An object holds one piece of state, the room's
 * variant, which is set on construction and decides which fields count as chat. A message goes in
 * through dateHelper, which finds the kind by the root's name and hands over to that kind's
 * private parser; the parsers share collectFields for the actual reading. The lookups need no
 * object, and where the variant matters they take it as an argument.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlNode.h"
#include "zado/socketdata/MessageKind.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/util/TableVariant.h"

namespace zado::socketdata {

// The parser of the game server's messages. It turns one cut message text into its kind and
// the values of the fields that the kind wants, in document order: the fields are the wanted
// elements among the children of each child of the root; elements directly under the root or
// deeper down are no fields. A text that does not parse, a root without children, a kind that
// is not one of the 78 known ones, or any failure gives no message, never a partial one.
// Chat-like fields arrive HTML-escaped and banned-word-masked.
class XmlDataHelper {
public:
    // Reads as before a room is chosen.
    XmlDataHelper() = default;
    // Reads the chat-like fields of the room's variant.
    explicit XmlDataHelper(const util::TableVariant::Traits& variant)
        : variantCatalogue_(variant.catalogue) {}

    // The one way in for a message. An empty result means the text was dropped, with the reason
    // only in the debug log. The method is const and leaves the helper unchanged, so one helper
    // can read any number of messages in turn. Pass the text with std::move if it is no longer
    // needed, since it is taken by value.
    std::optional<ParsedMessage> dateHelper(std::string text) const;

    // A field's value: the first child's text or CDATA, "" when there is none.
    static std::string getNodeValue(platform::XmlNode field);

    // The position of the filter id that the table engine's duplicate filter reads, 0 for a
    // kind that carries none. `ServerYiYan` has it at another place in each variant.
    static std::size_t filterIdPosition(std::string_view kind,
                                        util::TableVariant::Catalogue catalogue);
    // Where the catalogue puts the field of that name in a message of the kind, counted from 1
    // as ParsedMessage counts; none for an unknown kind or a name the kind does not have.
    static std::optional<std::size_t> fieldPosition(std::string_view kind, const FieldName& name);
    // Every kind the parser knows, in the catalogue's order.
    static std::vector<std::string_view> knownKinds();

private:
    // Declared here and defined in the .cpp, which is enough for the pointers and references below
    // and keeps the table and index types out of this header.
    struct KnownKind;
    // The known kinds plus their index by name, built once and shared by all helpers.
    struct Catalogue;
    // Builds the catalogue on the first call and returns the same object from then on.
    static const Catalogue& catalogue();
    // Null for an unknown name; dateHelper, filterIdPosition and fieldPosition each check for that
    // before they use the result.
    static const KnownKind* findKind(std::string_view name);

    // The shared body of all the parsers. It is not static because it reads the variant to decide
    // which fields are chat-like. The kind must come from the catalogue, as the returned message
    // is given its address.
    std::optional<ParsedMessage> collectFields(platform::XmlNode root,
                                               const MessageKind& kind) const;

    // One parser per kind, named after it; each walks the message with its kind's fields.
    std::optional<ParsedMessage> isLoginInfoXml(platform::XmlNode root,
                                                const MessageKind& kind) const;
    // Reached only through the pointer in its table row, like the other parsers here, so a search
    // for direct calls finds none. They all need this exact signature, or the table does not
    // compile.
    std::optional<ParsedMessage> isLogoutInfoXml(platform::XmlNode root,
                                                 const MessageKind& kind) const;
    // Wants the single field playerInfoStr, just as LogoutInfo does; only the root's name tells
    // the two apart.
    std::optional<ParsedMessage> isLoginEveryInfoXml(platform::XmlNode root,
                                                     const MessageKind& kind) const;
    std::optional<ParsedMessage> isYiDiLoginMsgXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    // One of the kinds with the range "c0-c0", which means a single value at position 1.
    std::optional<ParsedMessage> isServerGMKickSaveObjectMsgXml(platform::XmlNode root,
                                                                const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerGMKickMsgXml(platform::XmlNode root,
                                                      const MessageKind& kind) const;
    std::optional<ParsedMessage> isGMMsgXml(platform::XmlNode root, const MessageKind& kind) const;
    std::optional<ParsedMessage> isFourChairStatusDataXml(platform::XmlNode root,
                                                          const MessageKind& kind) const;
    // Differs from FourChairStatusData in its fifth field, which is count instead of tableStr3. So
    // groupId is at 1, the three table strings are at 2 to 4 and count is at 5.
    std::optional<ParsedMessage> isFourChairStatusDataOverXml(platform::XmlNode root,
                                                              const MessageKind& kind) const;
    std::optional<ParsedMessage> isTableStatusDataToClientXml(platform::XmlNode root,
                                                              const MessageKind& kind) const;
    std::optional<ParsedMessage> isSitDownTableXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isTableIpFailXml(platform::XmlNode root,
                                                  const MessageKind& kind) const;
    std::optional<ParsedMessage> isUserMaxXml(platform::XmlNode root,
                                              const MessageKind& kind) const;
    std::optional<ParsedMessage> isTenUserListMessageXml(platform::XmlNode root,
                                                         const MessageKind& kind) const;
    // Its only field is chat-like in both variants, so its value is always escaped and masked.
    std::optional<ParsedMessage> isLobbyChatToEveryPlayerXml(platform::XmlNode root,
                                                             const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerPlayerInfoXml(platform::XmlNode root,
                                                       const MessageKind& kind) const;
    // Two values and no filter id, the same layout as SPlayerSilver.
    std::optional<ParsedMessage> isSPlayerMoneyXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isSPlayerSilverXml(platform::XmlNode root,
                                                    const MessageKind& kind) const;
    std::optional<ParsedMessage> isUserTakingPetInfoXml(platform::XmlNode root,
                                                        const MessageKind& kind) const;
    std::optional<ParsedMessage> isUserLargePicXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isUserMessageXml(platform::XmlNode root,
                                                  const MessageKind& kind) const;
    // Four values, the last of which is the filter id: position 4 is c3, because c0 is at 1.
    std::optional<ParsedMessage> isServerTanChuMessXml(platform::XmlNode root,
                                                       const MessageKind& kind) const;
    // Of its two values c0 is the chat-like one; c1 is passed on as received.
    std::optional<ParsedMessage> isSLaBaXml(platform::XmlNode root, const MessageKind& kind) const;
    // The other way round from SLaBa: here c1 is treated as chat and c0 is left as received.
    std::optional<ParsedMessage> isSDaLaBaXml(platform::XmlNode root,
                                              const MessageKind& kind) const;
    // Its c0 is not listed as chat-like in either variant, so it arrives as the server sent it.
    std::optional<ParsedMessage> isAnnouncementChatXml(platform::XmlNode root,
                                                       const MessageKind& kind) const;
    std::optional<ParsedMessage> isPublicNotice(platform::XmlNode root,
                                                const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerFigureFinishXml(platform::XmlNode root,
                                                         const MessageKind& kind) const;
    // Three values with the filter id last, a layout shared with UserMarrySuccess.
    std::optional<ParsedMessage> isUserPropose(platform::XmlNode root,
                                               const MessageKind& kind) const;
    std::optional<ParsedMessage> isUserMarrySuccess(platform::XmlNode root,
                                                    const MessageKind& kind) const;
    std::optional<ParsedMessage> isJoinOrLeaveFamily(platform::XmlNode root,
                                                     const MessageKind& kind) const;
    // Reads the kind TaskUserChangeToClient. The kind's name has no "Server" in front, and the
    // same holds for the two task parsers and the bottle parser that follow.
    std::optional<ParsedMessage> isServerTaskUserChangeToClientXml(platform::XmlNode root,
                                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerTaskOverToClientXml(platform::XmlNode root,
                                                             const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerTaskTimerToClientXml(platform::XmlNode root,
                                                              const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerThrowBottleMessToClientXml(platform::XmlNode root,
                                                                    const MessageKind& kind) const;
    // Forty values, c0 to c39, with the filter id at position 40.
    std::optional<ParsedMessage> isTPlayerInfoXml(platform::XmlNode root,
                                                  const MessageKind& kind) const;
    // Same fields and same filter id position as TPlayerInfo, so code that reads by position can
    // handle both.
    std::optional<ParsedMessage> isSTPlayerInfoXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerSyncIdXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    // Has named fields instead of numbered ones: tableId, userId, chairId and filterId, at
    // positions 1 to 4.
    std::optional<ParsedMessage> isServerPlayerAgreeStartXml(platform::XmlNode root,
                                                             const MessageKind& kind) const;
    // Seventeen values, but the filter id is at 16, which is c15, so one more value follows it.
    std::optional<ParsedMessage> isPlayerAgreeStartGameMessage(platform::XmlNode root,
                                                               const MessageKind& kind) const;
    std::optional<ParsedMessage> isPlayerOutTableXml(platform::XmlNode root,
                                                     const MessageKind& kind) const;
    // Takes the same six fields as PlayerOutTable, with filterId at position 6 in both.
    std::optional<ParsedMessage> isPlayerOutTableGoToDaoJuShangChengXml(
        platform::XmlNode root, const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerEnterTableMsgXml(platform::XmlNode root,
                                                          const MessageKind& kind) const;
    // Reads the kind SendPangGuanZheInfo, without the "Server" of the method's name.
    std::optional<ParsedMessage> isServerSendPangGuanZheInfoXml(platform::XmlNode root,
                                                                const MessageKind& kind) const;
    // The one kind whose chat-like fields depend on the variant: c3 and c5 in voice rooms, c2 in
    // text rooms. A helper built for the wrong variant would mask the wrong fields.
    std::optional<ParsedMessage> isServerChatXml(platform::XmlNode root,
                                                 const MessageKind& kind) const;
    // Treats c3 as chat in both variants and carries no filter id.
    std::optional<ParsedMessage> isServerTeamChatXml(platform::XmlNode root,
                                                     const MessageKind& kind) const;
    // Eight values with the filter id at 7, which is c6, so it is not the last one.
    std::optional<ParsedMessage> isServerNoStartGameFaYanXml(platform::XmlNode root,
                                                             const MessageKind& kind) const;
    // Five values with the filter id at 4, which is c3.
    std::optional<ParsedMessage> isServerSayNameAndPaiMaiXml(platform::XmlNode root,
                                                             const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerNoStartGamePaiMaiNameXml(platform::XmlNode root,
                                                                  const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerOverSay(platform::XmlNode root,
                                                 const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerSayUserIdXml(platform::XmlNode root,
                                                      const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerGameStartXml(platform::XmlNode root,
                                                      const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerFaGuanMessXml(platform::XmlNode root,
                                                       const MessageKind& kind) const;
    // Reads the kind JingShaMinCountMess. Four of its twelve values come after the filter id,
    // which is at position 8.
    std::optional<ParsedMessage> isServerJingShaMinCountMessageXml(platform::XmlNode root,
                                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerHeiTianSyncXml(platform::XmlNode root,
                                                        const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerZevEduPiaoXml(platform::XmlNode root,
                                                       const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerYanRenPiaoXml(platform::XmlNode root,
                                                       const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerChaRenChairCardXml(platform::XmlNode root,
                                                            const MessageKind& kind) const;
    std::optional<ParsedMessage> isInjectInfoXml(platform::XmlNode root,
                                                 const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerGameStateXml(platform::XmlNode root,
                                                      const MessageKind& kind) const;
    // Six values in both variants, but the filter id is c5 in voice rooms and c3 in text rooms.
    // Ask filterIdPosition with the room's catalogue instead of fixing a number.
    std::optional<ParsedMessage> isServerYiYanXml(platform::XmlNode root,
                                                  const MessageKind& kind) const;
    // Also six values, but unlike ServerYiYan its filter id is at position 6 in both variants.
    std::optional<ParsedMessage> isServerBaiTianFaYanXml(platform::XmlNode root,
                                                         const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerTouPiaoTimeSyncXml(platform::XmlNode root,
                                                            const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerBaoFeiSyncIdXml(platform::XmlNode root,
                                                         const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerBaiTianGongGongFaYanXml(platform::XmlNode root,
                                                                 const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerPkInfoXml(platform::XmlNode root,
                                                   const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerNoPkUserNoFaYanXml(platform::XmlNode root,
                                                            const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerChangWaiFaYanXml(platform::XmlNode root,
                                                          const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerPKChairIdXml(platform::XmlNode root,
                                                      const MessageKind& kind) const;
    // Reads the kind BackWanJiaGameState, whose name has neither the "Server" nor the "Message" of
    // the method's name.
    std::optional<ParsedMessage> isServerBackWanJiaGameStateMessageXml(
        platform::XmlNode root, const MessageKind& kind) const;
    // The longest kind, with 82 values. The filter id is at position 50, which is c49, and 32
    // values follow it.
    std::optional<ParsedMessage> isServerGameOverXml(platform::XmlNode root,
                                                     const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerGameResultMessXml(platform::XmlNode root,
                                                           const MessageKind& kind) const;
    std::optional<ParsedMessage> isShowPlayerShenFenInfo(platform::XmlNode root,
                                                         const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerBiaoQingMessageXml(platform::XmlNode root,
                                                            const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerMoFaUserMoneyXml(platform::XmlNode root,
                                                          const MessageKind& kind) const;
    // Five values with the filter id at 4, so c4 comes after it.
    std::optional<ParsedMessage> isServerPresentXml(platform::XmlNode root,
                                                    const MessageKind& kind) const;
    std::optional<ParsedMessage> isServerRequestKickXml(platform::XmlNode root,
                                                        const MessageKind& kind) const;
    // Four values, the last being the filter id.
    std::optional<ParsedMessage> isSSayPicXml(platform::XmlNode root,
                                              const MessageKind& kind) const;
    // The same four fields as SSayPic, but no filter id, so filterIdPosition gives 0 for it.
    std::optional<ParsedMessage> isSPPicXml(platform::XmlNode root, const MessageKind& kind) const;

    // Set on construction, with no setter, so a room of another variant needs another helper. Only
    // collectFields reads it; filterIdPosition is static and works from its own argument.
    util::TableVariant::Catalogue variantCatalogue_ = util::TableVariant::of("").catalogue;
};

}  // namespace zado::socketdata
