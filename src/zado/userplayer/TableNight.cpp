#include "zado/userplayer/TableNight.h"

#include <array>
#include <utility>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/SeatLists.h"

namespace zado::userplayer {

namespace {

using entity::GameSyncEntity;
using socketdata::ParsedMessage;

constexpr std::size_t kSniperFlag = 18;
enum HintField : std::size_t { kSuggester = 2, kSuggested };
enum CheckField : std::size_t { kCheckedSeat = 2, kCheckedCard };
enum BaoFeiField : std::size_t { kBaoFeiUser = 2, kBaoFeiToken };
constexpr std::size_t kDayOrNight = 2;
constexpr std::size_t kInjectedSeats = 2;

constexpr std::string_view kKiller = "1";
constexpr std::string_view kDetective = "2";
// The snipers shoot only on the nights the server leaves this flag at "0".
constexpr std::string_view kSniperMayShoot = "0";

// What a night gives each role holder: where his seat's token goes and which buttons he gets.
struct NightRole {
    std::string_view card;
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

const NightRole* nightRoleOf(std::string_view card) {
    for (const NightRole& role : kNightRoles) {
        if (role.card == card) {
            return &role;
        }
    }
    return nullptr;
}

}  // namespace

TableNight::TableNight(entity::UserTableEntity& table, GameSyncEntity& tokens,
                       const std::shared_ptr<entity::UserEntity>& me,
                       const std::shared_ptr<ui::table::TableScreen>& screen, PhaseClocks& clocks,
                       UnreadTeamBadge& badge)
    : TablePart(table, me, screen), tokens_(tokens), clocks_(clocks), badge_(badge) {}

void TableNight::heiTianSyncToPlayer(const ParsedMessage& message) {
    table_.setTianFlag(0);
    clocks_.setPlayXunMen(true);
    clocks_.setToupiaoRepeat(kNightTicks);
    clocks_.startTouPiaoTimer(kNightTicks);
    auto& pane = screen();
    pane.showTime();
    pane.removeAllLaba();
    pane.removeAllRenWuBtn();
    const NightRole* role = nightRoleOf(table_.getChairCard());
    if (role == nullptr || !inPlay()) {
        return;
    }
    (tokens_.*role->keep)(ownSeatToken(message));
    if (!role->sniper || message.field(kSniperFlag) == kSniperMayShoot) {
        pane.showBtnByChairId(std::string(role->buttons), ownSeat(), "");
    }
}

void TableNight::teamHint(const ParsedMessage& message, std::string_view card, Hint hint) {
    if (table_.getChairCard() != card) {
        return;
    }
    if (message.field(kSuggester) != std::to_string(table_.getChairId())) {
        badge_.addNoReadTeamChatCount();
    }
    const std::string line = hint(message.wholeNumber(kSuggester), message.wholeNumber(kSuggested));
    auto& pane = screen();
    pane.addChaShaTeamChatText(line);
    pane.addChatText("<p><font size=\"+1\" color=\"#05cd2a\">" + line + "</font></p>");
}

void TableNight::zevEduPiaoToClient(const ParsedMessage& message) {
    teamHint(message, kKiller, &socketdata::JudgeLines::zadoHint);
}

void TableNight::yanRenPiaoToClient(const ParsedMessage& message) {
    teamHint(message, kDetective, &socketdata::JudgeLines::checkHint);
}

void TableNight::chaRenChairCardToClient(const ParsedMessage& message) {
    if (table_.getChairCard() != kDetective) {
        return;
    }
    badge_.addNoReadTeamChatCount();
    const std::string line = socketdata::JudgeLines::checkResult(message.wholeNumber(kCheckedSeat),
                                                                 message.field(kCheckedCard));
    auto& pane = screen();
    pane.addSystemTeamChatText(line);
    pane.addFaGuanChatText(line);
}

void TableNight::sayBaoFeiSyncIdToPlayer(const ParsedMessage& message) {
    if (isMe(message.wholeNumber(kBaoFeiUser))) {
        tokens_.setBaoFeiSyncId(std::string(message.field(kBaoFeiToken)));
    }
}

void TableNight::serverGameStateToClient(const ParsedMessage& message) {
    const std::string_view state = message.field(kDayOrNight);
    if (state == "baitian") {
        screen().setGameRoomBG(0);
    } else if (state == "heitian" && table_.getSiWang() == 0 && table_.isWanJia(myUid())) {
        // Players out and spectators keep watching by day.
        screen().setGameRoomBG(1);
    }
}

void TableNight::getServerInjectInfo(const ParsedMessage& message) {
    auto& pane = screen();
    pane.removeAllKongZhenPic();
    for (const int seat : socketdata::SeatLists::injectedSeats(message.field(kInjectedSeats))) {
        if (entity::UserTableEntity::isSeat(seat)) {
            pane.showKongZhenPicByChairId(seat);
        }
    }
}

}  // namespace zado::userplayer
