/*
 * Runs the client's side of the night from the server's messages. "ServerHeiTianSync" starts it:
 * the clock and the cleared screen are for everyone, then the player's card picks from kNightRoles
 * where his token is kept and which buttons he gets. Later messages are filtered by that same
 * card, so team hints reach only holders of the matching role. The background and the injection
 * marks come with messages of their own and do not depend on the night having been started here.
 */
#include "zado/userplayer/TableNight.h"

#include <array>
#include <string_view>
#include <utility>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/SeatLists.h"

namespace zado::userplayer {

namespace {

using entity::GameSyncEntity;
using socketdata::ParsedMessage;

constexpr socketdata::FieldName kSniperFlag = "c17";
constexpr socketdata::FieldName kSuggester = "c1";
constexpr socketdata::FieldName kSuggested = "c2";
constexpr socketdata::FieldName kCheckedSeat = "c1";
constexpr socketdata::FieldName kCheckedCard = "c2";
constexpr socketdata::FieldName kBaoFeiUser = "c1";
constexpr socketdata::FieldName kBaoFeiToken = "c2";
constexpr socketdata::FieldName kDayOrNight = "c1";
constexpr socketdata::FieldName kInjectedSeats = "c1";

constexpr std::string_view kKiller = "1";
constexpr std::string_view kDetective = "2";
// The snipers shoot only on the nights the server leaves this flag at "0".
constexpr std::string_view kSniperMayShoot = "0";

// What a night gives each role holder: where his seat's token goes and which buttons he gets.
struct NightRole {
    std::string_view card;
    // The setter for this role's token; each role has its own slot, so the card decides where the
    // token is stored.
    void (GameSyncEntity::*keep)(std::string);
    std::string_view buttons;
    bool sniper;
};

constexpr std::array<NightRole, 4> kNightRoles = {{
    {kKiller, &GameSyncEntity::setZevEduSyncId, "sr", false},
    {kDetective, &GameSyncEntity::setYanRenSyncId, "yr", false},
    {"3", &GameSyncEntity::setZhaZhenSyncId, "jr", false},
    {"4", &GameSyncEntity::setJuJiSyncId, "jj", true},
}};

// Null for a card without a night role, which callers must check before using the result.
const NightRole* nightRoleOf(std::string_view card) {
    for (const NightRole& role : kNightRoles) {
        if (role.card == card) {
            return &role;
        }
    }
    return nullptr;
}

}  // namespace

TableNight::TableNight(TableContext& context, UnreadTeamBadge& badge)
    : context_(context), badge_(badge) {}

std::span<const TableRow<TableNight>> TableNight::rows() {
    static const TableRow<TableNight> table[] = {
        {"ServerHeiTianSync", &TableNight::heiTianSyncToPlayer},
        {"ServerZevEduPiao", &TableNight::zevEduPiaoToClient},
        {"ServerYanRenPiao", &TableNight::yanRenPiaoToClient},
        {"ServerChaRenChairCard", &TableNight::chaRenChairCardToClient},
        {"ServerBaoFeiSyncId", &TableNight::sayBaoFeiSyncIdToPlayer},
        {"ServerGameState", &TableNight::serverGameStateToClient},
        {"InjectInfo", &TableNight::getServerInjectInfo},
    };
    return table;
}

void TableNight::heiTianSyncToPlayer(const ParsedMessage& message) {
    context_.table().setTianFlag(0);
    // The flag and the repeat count are set before the timer starts, so that it does not begin
    // with the values of an earlier phase.
    context_.clocks().setPlayXunMen(true);
    context_.clocks().setToupiaoRepeat(kNightTicks);
    context_.clocks().startTouPiaoTimer(kNightTicks);
    auto& pane = context_.screen();
    pane.showTime();
    pane.removeAllLaba();
    // Old buttons go before the role is looked up, so a player who gets none tonight is not left
    // with those of the last phase.
    pane.removeAllRenWuBtn();
    const NightRole* role = nightRoleOf(context_.table().getChairCard());
    // From here on only a role holder who is still in play is served; the others have the clock
    // and nothing more.
    if (role == nullptr || !context_.inPlay()) {
        return;
    }
    (context_.tokens().*role->keep)(context_.ownSeatToken(message));
    // The token is kept even when the buttons are withheld. Card "4" with "c17" at "0" gets the
    // "jj" buttons; with "1" it gets none, while cards "1" to "3" ignore the flag.
    if (!role->sniper || message.field(kSniperFlag) == kSniperMayShoot) {
        pane.showBtnByChairId(std::string(role->buttons), context_.ownSeat(), "");
    }
}

// Shared by both teams: card selects who may see the hint and hint builds its wording. Anyone
// holding another card drops the message, which keeps a team's suggestions from the rest of the
// table.
void TableNight::teamHint(const ParsedMessage& message, std::string_view card, Hint hint) {
    if (context_.table().getChairCard() != card) {
        return;
    }
    // The player's own suggestion comes back as a message too. It is shown like the others but
    // does not count as unread.
    if (message.field(kSuggester) != std::to_string(context_.table().getChairId())) {
        badge_.addNoReadTeamChatCount();
    }
    const std::string line = hint(message.wholeNumber(kSuggester), message.wholeNumber(kSuggested));
    auto& pane = context_.screen();
    pane.addChaShaTeamChatText(line);
    pane.addChatText("<p><font size=\"+1\" color=\"#05cd2a\">" + line + "</font></p>");
}

void TableNight::zevEduPiaoToClient(const ParsedMessage& message) {
    teamHint(message, kKiller, &socketdata::JudgeLines::zadoHint);
}

void TableNight::yanRenPiaoToClient(const ParsedMessage& message) {
    teamHint(message, kDetective, &socketdata::JudgeLines::checkHint);
}

// Unlike a team hint, the result raises the badge for every detective, whoever made the check.
void TableNight::chaRenChairCardToClient(const ParsedMessage& message) {
    if (context_.table().getChairCard() != kDetective) {
        return;
    }
    badge_.addNoReadTeamChatCount();
    const std::string line = socketdata::JudgeLines::checkResult(message.wholeNumber(kCheckedSeat),
                                                                 message.field(kCheckedCard));
    auto& pane = context_.screen();
    pane.addSystemTeamChatText(line);
    pane.addFaGuanChatText(line);
}

void TableNight::sayBaoFeiSyncIdToPlayer(const ParsedMessage& message) {
    // The message names the user the token is for; other clients leave their stored token as it
    // is.
    if (context_.isMe(message.wholeNumber(kBaoFeiUser))) {
        context_.tokens().setBaoFeiSyncId(std::string(message.field(kBaoFeiToken)));
    }
}

void TableNight::serverGameStateToClient(const ParsedMessage& message) {
    const std::string_view state = message.field(kDayOrNight);
    // Day applies to everyone, night only to a player who is seated in the game and not out. An
    // unknown state leaves the background unchanged.
    if (state == "baitian") {
        context_.screen().setGameRoomBG(0);
    } else if (state == "heitian" && context_.table().getSiWang() == 0 &&
               context_.table().isWanJia(context_.myUid())) {
        // Players out and spectators keep watching by day.
        context_.screen().setGameRoomBG(1);
    }
}

void TableNight::getServerInjectInfo(const ParsedMessage& message) {
    auto& pane = context_.screen();
    // The list replaces the earlier marks instead of adding to them, so they are removed first.
    pane.removeAllKongZhenPic();
    for (const int seat : socketdata::SeatLists::injectedSeats(message.field(kInjectedSeats))) {
        // Numbers that are no seat at this table are skipped, and the remaining ones still get
        // their mark.
        if (entity::UserTableEntity::isSeat(seat)) {
            pane.showKongZhenPicByChairId(seat);
        }
    }
}

}  // namespace zado::userplayer
