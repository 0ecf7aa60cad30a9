// Feeds arbitrary bytes as a web-service reply body through every reader of the login road:
// the reply's walks, the room rows, the service info and the personal info, and checks that
// the walks agree with each other.
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "zado/entity/UserEntity.h"
#include "zado/main/GameConfigReader.h"
#include "zado/main/PersonalInfoReply.h"
#include "zado/main/ServiceInfoRequest.h"
#include "zado/main/ShellState.h"
#include "zado/util/GameConfigUtil.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace {

using namespace zado::main;
using namespace zado::web;

// The value that the row walk keeps for a name: the last one of all groups.
std::optional<std::string> lastEntry(const std::vector<ReplyWalk::Entry>& entries,
                                     std::string_view name) {
    std::optional<std::string> last;
    for (const auto& [entryName, value] : entries) {
        if (entryName == name) {
            last = value;
        }
    }
    return last;
}

void walkEveryWay(const WebReply& reply) {
    (void)reply.attribute("loginSuccess");
    (void)WebReply::getNodeValue(reply.root());

    ReplyFields fields{"flg", "serveUrl", "c0", "c1"};
    zado::fuzz::require(ReplyWalk::fieldWalk(reply, fields) == reply.isReadable());
    (void)ReplyWalk::fieldWalk(reply, fields, "root");

    ReplyFields rows{"serveUrl", "CDNUrl", "gameType"};
    ReplyWalk::rowWalk(reply, rows);
    const std::vector<ReplyWalk::Entry> entries = ReplyWalk::rowEntries(reply);
    for (const std::string_view name : {"serveUrl", "CDNUrl", "gameType"}) {
        zado::fuzz::require(rows.get(name) == lastEntry(entries, name));
    }

    const std::vector<ReplyFields> records = ReplyWalk::rowRecords(reply, rows);
    const std::vector<zado::entity::GameConfig> configs = GameConfigReader::read(reply);
    zado::fuzz::require(records.size() == configs.size());
    const zado::util::GameConfigUtil config(configs);
    (void)config.getOpenYuYinCount("ZadoGameMobile", 1);

    (void)ReplyWalk::listWalk(reply);
    if (!reply.isReadable()) {
        zado::fuzz::require(entries.empty() && records.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(zado::fuzz::inputText(data, size));
    walkEveryWay(WebReply(body));

    if (const auto info = ServiceInfoRequest::read(body)) {
        ShellState state;
        info->applyTo(state);
    }

    ShellState state;
    state.userName = "alice";
    zado::entity::UserEntity user;
    if (PersonalInfoReply::apply(body, state, user)) {
        (void)user.getLosing();
    }
    return 0;
}
