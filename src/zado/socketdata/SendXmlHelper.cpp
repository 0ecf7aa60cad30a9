#include "zado/socketdata/SendXmlHelper.h"

#include "zado/socketdata/OutgoingXml.h"

namespace zado::socketdata {
namespace {

// A moderator command on one named player.
std::string moderatorTarget(std::string_view kind, std::string_view userName,
                            std::string_view passWord, std::string_view ktName) {
    return OutgoingXml(kind)
        .cdata("userName", userName)
        .cdata("passWord", passWord)
        .cdata("ktName", ktName)
        .text();
}

// A moderator text to every player.
std::string moderatorText(std::string_view kind, std::string_view userName,
                          std::string_view passWord, std::string_view msg) {
    return OutgoingXml(kind)
        .cdata("userName", userName)
        .cdata("passWord", passWord)
        .cdata("msg", msg)
        .text();
}

// A request that names nothing but the player.
std::string requestForUser(std::string_view kind, std::int64_t uid) {
    return OutgoingXml(kind).cdata("uid", uid).text();
}

// A request about the table that names the player only.
std::string tableRequest(std::string_view kind, std::string_view tableId, std::string_view uid) {
    return OutgoingXml(kind).plain("tableId", tableId).plain("uid", uid).text();
}

// A request about the own seat, with its sync token.
std::string seatWithToken(std::string_view kind, std::string_view tableId, std::string_view userId,
                          std::string_view chairId, std::string_view syncId) {
    return OutgoingXml(kind)
        .plain("tableId", tableId)
        .plain("userId", userId)
        .plain("chairId", chairId)
        .plain("syncId", syncId)
        .text();
}

// A request about the own speaking turn, with its sync token.
std::string speakingTurn(std::string_view kind, std::string_view tableId, std::string_view uid,
                         std::string_view syncId) {
    return OutgoingXml(kind)
        .plain("tableId", tableId)
        .plain("uid", uid)
        .plain("syncId", syncId)
        .text();
}

// A night action or a vote on a chosen seat.
std::string seatChoice(std::string_view kind, std::string_view tableId, std::string_view chairId,
                       std::string_view uid, std::string_view xuanChairId,
                       std::string_view syncId) {
    return OutgoingXml(kind)
        .plain("tableId", tableId)
        .plain("chairId", chairId)
        .plain("uid", uid)
        .plain("xuanChairId", xuanChairId)
        .plain("syncId", syncId)
        .text();
}

// An emote shown on the own seat.
std::string emoteOnOwnSeat(std::string_view kind, std::string_view tableId,
                           std::string_view chairId, std::string_view uid,
                           std::string_view biaoQing) {
    return OutgoingXml(kind)
        .plain("tableId", tableId)
        .plain("chairId", chairId)
        .plain("uid", uid)
        .plain("biaoQing", biaoQing)
        .text();
}

// A kick of a named player; the two kinds differ in their wrapper.
std::string kickByName(std::string_view kind, std::string_view wrapper, std::string_view tableId,
                       std::string_view uid, std::string_view kickUserName) {
    return OutgoingXml(kind, wrapper)
        .plain("tableId", tableId)
        .plain("uid", uid)
        .cdata("kickUserName", kickUserName)
        .text();
}

}  // namespace

std::string SendXmlHelper::buildActiveXml(std::string_view userName) {
    return OutgoingXml("A", "B").cdata("N", userName).text();
}

std::string SendXmlHelper::buildUserLoginXml(std::string_view userName, std::string_view passWord,
                                             std::int64_t gameroomId, std::string_view version,
                                             std::string_view deviceType) {
    return OutgoingXml("UserLogin")
        .cdata("userName", userName)
        .cdata("passWord", passWord)
        .cdata("gameroomId", gameroomId)
        .cdata("version", version)
        .cdata("deviceType", deviceType)
        .text();
}

std::string SendXmlHelper::buildGMUpdatePWXml(std::string_view userName, std::string_view passWord,
                                              std::string_view updateName,
                                              std::string_view updatePW) {
    return OutgoingXml("GMUpdatePW")
        .cdata("userName", userName)
        .cdata("passWord", passWord)
        .cdata("updateName", updateName)
        .cdata("updatePW", updatePW)
        .text();
}

std::string SendXmlHelper::buildGMSaveObjectXml(std::string_view userName,
                                                std::string_view passWord,
                                                std::string_view ktName) {
    return moderatorTarget("GMSaveObject", userName, passWord, ktName);
}

std::string SendXmlHelper::buildGMKTXml(std::string_view userName, std::string_view passWord,
                                        std::string_view ktName) {
    return moderatorTarget("GMKT", userName, passWord, ktName);
}

std::string SendXmlHelper::buildGMAllMsgXml(std::string_view userName, std::string_view passWord,
                                            std::string_view msg) {
    return moderatorText("GMAllMsg", userName, passWord, msg);
}

std::string SendXmlHelper::buildGMAllChatMsgXml(std::string_view userName,
                                                std::string_view passWord, std::string_view msg) {
    return moderatorText("GMAllChatMsg", userName, passWord, msg);
}

std::string SendXmlHelper::buildGMMsgToPlayerXml(std::string_view userName,
                                                 std::string_view passWord,
                                                 std::string_view toUserName,
                                                 std::string_view msg) {
    return OutgoingXml("GMMsgToPlayer")
        .cdata("userName", userName)
        .cdata("passWord", passWord)
        .cdata("toUserName", toUserName)
        .cdata("msg", msg)
        .text();
}

std::string SendXmlHelper::buildUpdateNameXml(std::int64_t uid) {
    return requestForUser("UpdateName", uid);
}

std::string SendXmlHelper::buildUpdateScoreXml(std::int64_t uid) {
    return requestForUser("UpdateScore", uid);
}

std::string SendXmlHelper::buildGetChairStatusDataXml(std::int64_t uid) {
    return requestForUser("GetChairStatusData", uid);
}

std::string SendXmlHelper::buildUserSelectGameTableXml(std::int64_t uid, std::string_view tableId,
                                                       std::string_view passwd,
                                                       std::string_view flg) {
    return OutgoingXml("UserSelectGameTable")
        .plain("uid", uid)
        .plain("tableId", tableId)
        .cdata("passwd", passwd)
        .cdata("flg", flg)
        .text();
}

std::string SendXmlHelper::buildGetUserListToMeXml(std::int64_t uid) {
    return requestForUser("GetUserListToMe", uid);
}

std::string SendXmlHelper::buildLobbyChatContextXml(std::string_view chatContext) {
    return OutgoingXml("LobbyChatContext").cdata("chatContext", chatContext).text();
}

std::string SendXmlHelper::buildClientLobbySetXml(std::string_view userId, std::string_view agree) {
    return OutgoingXml("ClientLobbySet").plain("userId", userId).plain("agree", agree).text();
}

std::string SendXmlHelper::buildClientLaBaXml(std::string_view uid, std::string_view chatStr) {
    return OutgoingXml("CLaBa", "r").plain("uid", uid).cdata("chat", chatStr).text();
}

std::string SendXmlHelper::buildClientDaLaBaXml(std::string_view userName,
                                                std::string_view passWord,
                                                std::string_view chatStr) {
    return OutgoingXml("CDaLaBa", "r")
        .cdata("userName", userName)
        .cdata("password", passWord)
        .cdata("chat", chatStr)
        .text();
}

std::string SendXmlHelper::buildClientWoDeXingXiangXml(std::int64_t uid,
                                                       const entity::FigureValues& figure) {
    OutgoingXml xml("ClientWoDeXingXiang");
    xml.plain("uid", uid);
    for (const entity::NamedSlot& named : entity::FigureCarriers::kSocketSave) {
        xml.plain(named.name, figure[named.slot]);
    }
    return xml.text();
}

std::string SendXmlHelper::buildClientRegisterFigureXml(std::int64_t uid, std::int64_t yuanXingId,
                                                        std::int64_t faXing, std::int64_t yanJing,
                                                        std::int64_t biZi, std::int64_t zui,
                                                        std::int64_t er, std::int64_t taoZhuang) {
    return OutgoingXml("ClientRegisterFigure")
        .plain("uid", uid)
        .plain("yuanXingId", yuanXingId)
        .plain("faXing", faXing)
        .plain("yanJing", yanJing)
        .plain("biZi", biZi)
        .plain("zui", zui)
        .plain("er", er)
        .plain("taoZhuang", taoZhuang)
        .text();
}

std::string SendXmlHelper::buildAgreeMarryXml(std::string_view tableId, std::int64_t uid,
                                              std::string_view proposeUsername) {
    return OutgoingXml("AgreeMarry")
        .cdata("a", tableId)
        .cdata("b", uid)
        .cdata("c", proposeUsername)
        .text();
}

std::string SendXmlHelper::buildUpdateUserBanLvXml(std::int64_t uid) {
    return requestForUser("UpdateUserBanLv", uid);
}

std::string SendXmlHelper::buildJoinFamily(std::string_view uid, std::string_view familyId,
                                           std::string_view familyName,
                                           std::string_view familyNickname) {
    return OutgoingXml("SendJoinFamily")
        .cdata("a", uid)
        .cdata("b", familyId)
        .cdata("c", familyName)
        .cdata("d", familyNickname)
        .text();
}

std::string SendXmlHelper::buildLeaveFamily(std::string_view uid) {
    return OutgoingXml("SendLeaveFamily").cdata("a", uid).text();
}

std::string SendXmlHelper::buildClientTaskChangeUserXml(std::string_view uid) {
    return OutgoingXml("TaskChangeUser").plain("uid", uid).text();
}

std::string SendXmlHelper::buildClientThrowBottleCompleteXml(std::string_view userName,
                                                             std::string_view pwd,
                                                             std::string_view msg) {
    return OutgoingXml("ThrowBottle")
        .cdata("userName", userName)
        .cdata("password", pwd)
        .cdata("contentText", msg)
        .text();
}

std::string SendXmlHelper::buildGetTableMessagePlayerXml(std::string_view tableId,
                                                         std::string_view uid) {
    return tableRequest("GetTableMessagePlayer", tableId, uid);
}

std::string SendXmlHelper::buildClientAgreeStartXml(std::string_view tableId,
                                                    std::string_view userId,
                                                    std::string_view chairId,
                                                    std::string_view syncId) {
    return seatWithToken("ClientAgreeStart", tableId, userId, chairId, syncId);
}

std::string SendXmlHelper::buildClientFangZhuStartGameXml(std::string_view tableId,
                                                          std::string_view userId) {
    return OutgoingXml("ClientFangZhuStartGame")
        .plain("tableId", tableId)
        .plain("userId", userId)
        .text();
}

std::string SendXmlHelper::buildClientFaPaiCompletedXml(std::string_view tableId,
                                                        std::string_view chairId,
                                                        std::string_view syncId) {
    return OutgoingXml("ClientFaPaiCompleted")
        .plain("tableId", tableId)
        .plain("chairId", chairId)
        .plain("syncId", syncId)
        .text();
}

std::string SendXmlHelper::buildClientTuiChuXml(std::string_view tableId, std::string_view userId,
                                                std::string_view chairId, std::string_view syncId) {
    return seatWithToken("ClientTuiChu", tableId, userId, chairId, syncId);
}

std::string SendXmlHelper::buildClientGoToDaoJuShangChengXml(std::string_view tableId,
                                                             std::string_view userId,
                                                             std::string_view chairId,
                                                             std::string_view syncId) {
    return seatWithToken("ClientGoToDaoJuShangCheng", tableId, userId, chairId, syncId);
}

std::string SendXmlHelper::buildClientChatMessageXml(std::string_view tableId,
                                                     std::string_view chairId,
                                                     std::string_view userId,
                                                     std::string_view chatStr) {
    return OutgoingXml("CChat")
        .plain("tableId", tableId)
        .plain("chairId", chairId)
        .plain("userId", userId)
        .cdata("chatStr", chatStr)
        .text();
}

std::string SendXmlHelper::buildClientTeamChatMessageXml(std::string_view tableId,
                                                         std::string_view chairCard,
                                                         std::string_view chairId,
                                                         std::string_view userId,
                                                         std::string_view chatStr) {
    return OutgoingXml("ClientTeamChatMessage")
        .plain("tableId", tableId)
        .plain("chairCard", chairCard)
        .plain("chairId", chairId)
        .plain("userId", userId)
        .cdata("chatStr", chatStr)
        .text();
}

std::string SendXmlHelper::buildClientKaiShiFaYanXml(std::string_view tableId, std::string_view uid,
                                                     std::string_view syncId) {
    return speakingTurn("ClientKaiShiFaYan", tableId, uid, syncId);
}

std::string SendXmlHelper::buildClientJieShuFaYanXml(std::string_view tableId, std::string_view uid,
                                                     std::string_view syncId) {
    return speakingTurn("ClientJieShuFaYan", tableId, uid, syncId);
}

std::string SendXmlHelper::buildClientQieMaiXml(std::string_view tableId, std::string_view uid) {
    return tableRequest("ClientQieMai", tableId, uid);
}

std::string SendXmlHelper::buildClientZevEduPiaoXml(std::string_view tableId,
                                                    std::string_view chairId, std::string_view uid,
                                                    std::string_view xuanChairId,
                                                    std::string_view syncId) {
    return seatChoice("ClientZevEduPiao", tableId, chairId, uid, xuanChairId, syncId);
}

std::string SendXmlHelper::buildClientYanRenPiaoXml(std::string_view tableId,
                                                    std::string_view chairId, std::string_view uid,
                                                    std::string_view xuanChairId,
                                                    std::string_view syncId) {
    return seatChoice("ClientYanRenPiao", tableId, chairId, uid, xuanChairId, syncId);
}

std::string SendXmlHelper::buildClientZhaZhenPiaoXml(std::string_view tableId,
                                                     std::string_view chairId, std::string_view uid,
                                                     std::string_view xuanChairId,
                                                     std::string_view syncId) {
    return seatChoice("ClientZhaZhenPiao", tableId, chairId, uid, xuanChairId, syncId);
}

std::string SendXmlHelper::buildClientJuJiPiaoXml(std::string_view tableId,
                                                  std::string_view chairId, std::string_view uid,
                                                  std::string_view xuanChairId,
                                                  std::string_view syncId) {
    return seatChoice("ClientJuJiPiao", tableId, chairId, uid, xuanChairId, syncId);
}

std::string SendXmlHelper::buildClientTouPiaoXml(std::string_view tableId, std::string_view chairId,
                                                 std::string_view uid, std::string_view xuanChairId,
                                                 std::string_view syncId) {
    return seatChoice("ClientTouPiao", tableId, chairId, uid, xuanChairId, syncId);
}

std::string SendXmlHelper::buildClientBaoFeiXml(std::string_view tableId, std::string_view chairId,
                                                std::string_view uid, std::string_view syncId) {
    return OutgoingXml("ClientBaoFei")
        .plain("tableId", tableId)
        .plain("chairId", chairId)
        .plain("uid", uid)
        .plain("syncId", syncId)
        .text();
}

std::string SendXmlHelper::buildClientBiaoQingXml(std::string_view tableId,
                                                  std::string_view chairId, std::string_view uid,
                                                  std::string_view biaoQing) {
    return emoteOnOwnSeat("ClientBiaoQing", tableId, chairId, uid, biaoQing);
}

std::string SendXmlHelper::buildClientMoFaBiaoQingXml(std::string_view tableId,
                                                      std::string_view chairId,
                                                      std::string_view uid,
                                                      std::string_view biaoQing) {
    return emoteOnOwnSeat("ClientMoFaBiaoQing", tableId, chairId, uid, biaoQing);
}

std::string SendXmlHelper::buildClientSongLiWuXml(std::string_view tableId, std::string_view uid,
                                                  std::string_view userName, std::string_view pwd,
                                                  std::string_view xuanChairId,
                                                  std::string_view presentId) {
    return OutgoingXml("ClientSongLiWu")
        .plain("tableId", tableId)
        .plain("uid", uid)
        .cdata("userName", userName)
        .cdata("pwd", pwd)
        .plain("xuanChairId", xuanChairId)
        .plain("presentId", presentId)
        .text();
}

std::string SendXmlHelper::buildClientAgreeKickXml(std::string_view tableId, std::string_view uid,
                                                   std::string_view kickUserId) {
    return OutgoingXml("ClientAgreeKick")
        .plain("tableId", tableId)
        .plain("uid", uid)
        .plain("kickUserId", kickUserId)
        .text();
}

std::string SendXmlHelper::buildClientKickByNameXml(std::string_view tableId, std::string_view uid,
                                                    std::string_view kickUserName) {
    return kickByName("ClientKickByName", "root", tableId, uid, kickUserName);
}

std::string SendXmlHelper::buildClientFeiJiaoXml(std::string_view tableId, std::string_view uid,
                                                 std::string_view kickUserName) {
    return kickByName("CFeiJiao", "r", tableId, uid, kickUserName);
}

std::string SendXmlHelper::buildClientKickXml(std::string_view tableId, std::string_view uid,
                                              std::string_view xuanChairId) {
    return OutgoingXml("ClientKick")
        .plain("tableId", tableId)
        .plain("uid", uid)
        .plain("xuanChairId", xuanChairId)
        .text();
}

std::string SendXmlHelper::buildClientKickSayXml(std::string_view tableId, std::string_view uid) {
    return tableRequest("ClientKickSay", tableId, uid);
}

std::string SendXmlHelper::buildCGetPicXml(std::string_view tableId, std::string_view uid,
                                           std::string_view viewUserId) {
    return OutgoingXml("CGetPic")
        .plain("tableId", tableId)
        .plain("uid", uid)
        .plain("viewUserId", viewUserId)
        .text();
}

}  // namespace zado::socketdata
