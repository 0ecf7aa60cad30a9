/*
 * Takes a proposal from the server to the screen, sends the player's consent and announces a
 * completed marriage. The proposer's name is not stored here: userPropose hands it to the screen
 * and clickAgreeMarry reads it back. The marriage itself takes effect at the table only with
 * "UserMarrySuccess", not with the consent.
 */
#include "zado/userplayer/TableMarriage.h"

#include <string>
#include <string_view>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/ChatUtil.h"

namespace zado::userplayer {
namespace {

// The fields of "UserPropose" and "UserMarrySuccess".
constexpr socketdata::FieldName kProposerName = "c1";
// The same field name means different things by message: "c1" is the proposer in "UserPropose" but
// the second partner in "UserMarrySuccess".
constexpr socketdata::FieldName kPartnerA = "c0";
constexpr socketdata::FieldName kPartnerB = "c1";

}  // namespace

std::span<const TableRow<TableMarriage>> TableMarriage::rows() {
    static const TableRow<TableMarriage> table[] = {
        {"UserPropose", &TableMarriage::userPropose},
        {"UserMarrySuccess", &TableMarriage::userMarrySuccess},
    };
    return table;
}

void TableMarriage::userPropose(const socketdata::ParsedMessage& message) {
    context_.screen().showUserProposeNotice(std::string(message.field(kProposerName)));
}

void TableMarriage::clickAgreeMarry() {
    const std::string proposer = context_.screen().getProposeUsername();
    if (proposer.empty()) {
        return;
    }
    context_.send(socketdata::SendXmlHelper::buildAgreeMarryXml(
        context_.tableIdText(), context_.player().getUid(), proposer));
}

void TableMarriage::userMarrySuccess(const socketdata::ParsedMessage& message) {
    const std::string a(message.field(kPartnerA));
    const std::string b(message.field(kPartnerB));
    const std::string& own = context_.player().getUsername();
    std::string text;
    // Each partner reads a line naming the other one; everybody else at the table reads both
    // names.
    if (own == a) {
        text = "您已经成功与 " + b + " 成为了夫妻！";
    } else if (own == b) {
        text = "您已经成功与 " + a + " 成为了夫妻！";
    } else {
        text = a + " 与 " + b + " 已经结为了夫妻！快到婚礼殿堂为他们送上祝福吧！";
    }
    // Only the text goes through the chat conversion and filter; the font markup is put around the
    // result, so they do not touch it.
    context_.screen().addChatText(
        "<p><font size=\"+1\" color=\"#00D8FF\">【消息】:" +
        util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(text)) + "</font></p>");
    auto& table = context_.table();
    const auto marry = [&table](const std::string& name, const std::string& spouse) {
        // An empty name would find an empty seat.
        const int seat = name.empty() ? -1 : table.getChairIdByUsername(name);
        if (seat >= 0) {
            table.setSpouseNameByChairId(seat, spouse);
        }
    };
    // Each direction stands alone: if only one partner sits at this table, his seat still gets the
    // spouse's name and the other call does nothing.
    marry(a, b);
    marry(b, a);
}

}  // namespace zado::userplayer
