/*
 * Declares static functions that turn field values into the text of outgoing client messages, from
 * login and administration through lobby and chat to actions at a table. A caller picks the
 * function for the message kind, passes the values in the declared order and gets back a
 * std::string that owns its text. The class declares no data members, so no instance is needed and
 * no call passes state to a later one through it. Text arguments are std::string_view, so the
 * types can't tell a table id from a user id: only the order at the call site keeps neighbouring
 * texts apart.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zado/entity/FigureDescriptor.h"

namespace zado::socketdata {

// The builders of every message the client writes on the game socket, one per kind, each taking
// the field values in field order and returning the text without its line end. Account names,
// passwords and typed texts are carried unchanged (escaped or split as their form needs);
// nothing here logs a value.
class SendXmlHelper {
public:
    // Takes the account name alone; the password is an argument of buildUserLoginXml.
    static std::string buildActiveXml(std::string_view userName);
    // The integer gameroomId splits the texts into two pairs, so an argument shifted across it
    // fails to compile. Within a pair nothing is checked: userName exchanged with passWord, or
    // version with deviceType, still compiles.
    static std::string buildUserLoginXml(std::string_view userName, std::string_view passWord,
                                         std::int64_t gameroomId, std::string_view version,
                                         std::string_view deviceType);
    // Two name and password pairs follow each other, with updateName and updatePW second. All four
    // have one type, so exchanging the pairs compiles and hands over each account's values in
    // place of the other's.
    static std::string buildGMUpdatePWXml(std::string_view userName, std::string_view passWord,
                                          std::string_view updateName, std::string_view updatePW);
    static std::string buildGMSaveObjectXml(std::string_view userName, std::string_view passWord,
                                            std::string_view ktName);
    // Has the same parameters as buildGMSaveObjectXml, so only the function name decides which
    // message is built.
    static std::string buildGMKTXml(std::string_view userName, std::string_view passWord,
                                    std::string_view ktName);
    static std::string buildGMAllMsgXml(std::string_view userName, std::string_view passWord,
                                        std::string_view msg);
    static std::string buildGMAllChatMsgXml(std::string_view userName, std::string_view passWord,
                                            std::string_view msg);
    // The receiver is given by user name, not by uid, and comes before the text.
    static std::string buildGMMsgToPlayerXml(std::string_view userName, std::string_view passWord,
                                             std::string_view toUserName, std::string_view msg);
    // The uid is an integer here, while builders such as buildClientLaBaXml take it as text. An id
    // held as a string has to be converted first, since a string doesn't convert to std::int64_t.
    static std::string buildUpdateNameXml(std::int64_t uid);
    static std::string buildUpdateScoreXml(std::int64_t uid);
    static std::string buildGetChairStatusDataXml(std::int64_t uid);
    // Only uid is numeric; the table id is text, so a numeric table id, such as
    // TableStatus::tableIdInGroup returns, must be written out in decimal before the call.
    static std::string buildUserSelectGameTableXml(std::int64_t uid, std::string_view tableId,
                                                   std::string_view passwd, std::string_view flg);
    static std::string buildGetUserListToMeXml(std::int64_t uid);
    static std::string buildLobbyChatContextXml(std::string_view chatContext);
    // The answer is text and not a bool, so the caller supplies the exact wording of the field.
    static std::string buildClientLobbySetXml(std::string_view userId, std::string_view agree);
    static std::string buildClientLaBaXml(std::string_view uid, std::string_view chatStr);
    // Takes the account name and password before the text, where buildClientLaBaXml takes a uid.
    static std::string buildClientDaLaBaXml(std::string_view userName, std::string_view passWord,
                                            std::string_view chatStr);
    // The saved figure: every value but the body model, under the socket save's names.
    static std::string buildClientWoDeXingXiangXml(std::int64_t uid,
                                                   const entity::FigureValues& figure);
    // Eight integers of one type stand in a row: a forgotten one is caught by the argument count,
    // two exchanged ones are not. buildClientWoDeXingXiangXml avoids this by taking the figure as
    // one FigureValues.
    static std::string buildClientRegisterFigureXml(std::int64_t uid, std::int64_t yuanXingId,
                                                    std::int64_t faXing, std::int64_t yanJing,
                                                    std::int64_t biZi, std::int64_t zui,
                                                    std::int64_t er, std::int64_t taoZhuang);
    // The numeric uid stands between the two texts, so exchanging it with either of them fails to
    // compile.
    static std::string buildAgreeMarryXml(std::string_view tableId, std::int64_t uid,
                                          std::string_view proposeUsername);
    static std::string buildUpdateUserBanLvXml(std::int64_t uid);
    static std::string buildJoinFamily(std::string_view uid, std::string_view familyId,
                                       std::string_view familyName,
                                       std::string_view familyNickname);
    static std::string buildLeaveFamily(std::string_view uid);
    static std::string buildClientTaskChangeUserXml(std::string_view uid);
    static std::string buildClientThrowBottleCompleteXml(std::string_view userName,
                                                         std::string_view pwd,
                                                         std::string_view msg);
    static std::string buildGetTableMessagePlayerXml(std::string_view tableId,
                                                     std::string_view uid);
    // The user id comes before the chair id here, as in buildClientTuiChuXml and
    // buildClientGoToDaoJuShangChengXml. The chat and vote-style builders put the chair first, so
    // an argument list copied between the two groups compiles with both ids exchanged.
    static std::string buildClientAgreeStartXml(std::string_view tableId, std::string_view userId,
                                                std::string_view chairId, std::string_view syncId);
    static std::string buildClientFangZhuStartGameXml(std::string_view tableId,
                                                      std::string_view userId);
    // Takes the chair and the sync id but no user id, the reverse of
    // buildClientFangZhuStartGameXml, which takes the user id alone beside the table.
    static std::string buildClientFaPaiCompletedXml(std::string_view tableId,
                                                    std::string_view chairId,
                                                    std::string_view syncId);
    static std::string buildClientTuiChuXml(std::string_view tableId, std::string_view userId,
                                            std::string_view chairId, std::string_view syncId);
    static std::string buildClientGoToDaoJuShangChengXml(std::string_view tableId,
                                                         std::string_view userId,
                                                         std::string_view chairId,
                                                         std::string_view syncId);
    static std::string buildClientChatMessageXml(std::string_view tableId, std::string_view chairId,
                                                 std::string_view userId, std::string_view chatStr);
    // chairCard comes in right after the table id, which moves the other arguments of
    // buildClientChatMessageXml one place to the right.
    static std::string buildClientTeamChatMessageXml(std::string_view tableId,
                                                     std::string_view chairCard,
                                                     std::string_view chairId,
                                                     std::string_view userId,
                                                     std::string_view chatStr);
    // A syncId may come straight from SyncTokens::atSeat: the temporary string lives until the
    // whole call expression ends. Keeping that result in a std::string_view variable would leave
    // the view dangling, so store it as a std::string. It is empty when the seat lies outside the
    // table.
    static std::string buildClientKaiShiFaYanXml(std::string_view tableId, std::string_view uid,
                                                 std::string_view syncId);
    static std::string buildClientJieShuFaYanXml(std::string_view tableId, std::string_view uid,
                                                 std::string_view syncId);
    static std::string buildClientQieMaiXml(std::string_view tableId, std::string_view uid);
    // This builder and the next four, up to buildClientTouPiaoXml, share one parameter list. It
    // holds two chair ids, chairId before the uid and xuanChairId after it, and exchanging them
    // compiles.
    static std::string buildClientZevEduPiaoXml(std::string_view tableId, std::string_view chairId,
                                                std::string_view uid, std::string_view xuanChairId,
                                                std::string_view syncId);
    static std::string buildClientYanRenPiaoXml(std::string_view tableId, std::string_view chairId,
                                                std::string_view uid, std::string_view xuanChairId,
                                                std::string_view syncId);
    static std::string buildClientZhaZhenPiaoXml(std::string_view tableId, std::string_view chairId,
                                                 std::string_view uid, std::string_view xuanChairId,
                                                 std::string_view syncId);
    static std::string buildClientJuJiPiaoXml(std::string_view tableId, std::string_view chairId,
                                              std::string_view uid, std::string_view xuanChairId,
                                              std::string_view syncId);
    static std::string buildClientTouPiaoXml(std::string_view tableId, std::string_view chairId,
                                             std::string_view uid, std::string_view xuanChairId,
                                             std::string_view syncId);
    // Has no xuanChairId, so syncId follows the uid directly.
    static std::string buildClientBaoFeiXml(std::string_view tableId, std::string_view chairId,
                                            std::string_view uid, std::string_view syncId);
    static std::string buildClientBiaoQingXml(std::string_view tableId, std::string_view chairId,
                                              std::string_view uid, std::string_view biaoQing);
    static std::string buildClientMoFaBiaoQingXml(std::string_view tableId,
                                                  std::string_view chairId, std::string_view uid,
                                                  std::string_view biaoQing);
    // The uid is joined by the account name and password, and the only chair id is xuanChairId.
    static std::string buildClientSongLiWuXml(std::string_view tableId, std::string_view uid,
                                              std::string_view userName, std::string_view pwd,
                                              std::string_view xuanChairId,
                                              std::string_view presentId);
    // The kick builders name the target in different ways: by user id here, by user name in
    // buildClientKickByNameXml and by chair id in buildClientKickXml. As all are text, passing the
    // wrong kind of value compiles.
    static std::string buildClientAgreeKickXml(std::string_view tableId, std::string_view uid,
                                               std::string_view kickUserId);
    static std::string buildClientKickByNameXml(std::string_view tableId, std::string_view uid,
                                                std::string_view kickUserName);
    static std::string buildClientFeiJiaoXml(std::string_view tableId, std::string_view uid,
                                             std::string_view kickUserName);
    static std::string buildClientKickXml(std::string_view tableId, std::string_view uid,
                                          std::string_view xuanChairId);
    static std::string buildClientKickSayXml(std::string_view tableId, std::string_view uid);
    // Two user ids stand side by side, uid first and viewUserId second.
    static std::string buildCGetPicXml(std::string_view tableId, std::string_view uid,
                                       std::string_view viewUserId);
};

}  // namespace zado::socketdata
