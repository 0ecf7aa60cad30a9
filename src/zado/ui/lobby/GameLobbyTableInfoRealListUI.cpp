#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/TableStatus.h"
#include "zado/ui/shell/EventInfoObject.h"

namespace zado::ui::lobby {

namespace {

using TableInfo = GameLobbyTableInfoCellUI::TableInfo;
using Row = GameLobbyTableInfoRealListUI::Row;

constexpr int kWaiting = -1;
constexpr int kEmpty = 0;
// Tables the "Default" order puts first (only the text catalogue lists them).
constexpr int kLastLeadingTableId = 3;

// Fields 0 to 2 are the least a table string holds; a string with fewer is no table's.
bool holdsPeopleField(std::string_view tableString) {
    return std::ranges::count(tableString, ',') >= 2;
}

// Waiting first, then day 1, day 2 and so on, empty tables last.
int progressKey(const TableInfo& info) {
    return info.youXiJinChengValue == kEmpty ? INT_MAX : info.youXiJinChengValue;
}

// The sort key of a row before its table id, or nothing for an item that is no order.
std::optional<std::pair<int, int>> sortKey(const std::string& item, const TableInfo& info) {
    if (item == "FangJianMingCheng") {
        return std::pair{0, 0};
    }
    if (item == "RenShu") {
        return std::pair{info.renShu, 0};
    }
    if (item == "YouXiJinCheng") {
        return std::pair{progressKey(info), 0};
    }
    if (item == "Grade") {
        return std::pair{info.grade, 0};
    }
    if (item == "Default") {
        const bool leading = info.tableId <= kLastLeadingTableId;
        return std::pair{leading ? 0 : 1, leading ? 0 : progressKey(info)};
    }
    return std::nullopt;
}

}  // namespace

GameLobbyTableInfoRealListUI::GameLobbyTableInfoRealListUI(ClassesSource classes)
    : classes_(std::move(classes)) {}

void GameLobbyTableInfoRealListUI::buildAllTableInfo(int tableCount,
                                                     const ChairStatusData& chairStatusData,
                                                     const std::string& requestURL) {
    gameArea_.rows.clear();
    restArea_.rows.clear();
    requestURL_ = requestURL;
    const LobbyTableClasses& classes = classes_();
    const int lastId = std::min(tableCount, kMaxTableCount);
    for (int tableId = 1; tableId <= lastId; ++tableId) {
        Area* area = areaOf(classes.area(tableId).value_or(-1));
        if (area == nullptr) {
            continue;
        }
        const auto found = chairStatusData.find("chairStatus" + std::to_string(tableId));
        const std::string_view tableString =
            found == chairStatusData.end() ? std::string_view{} : std::string_view(found->second);
        if (!tableString.empty() && !holdsPeopleField(tableString)) {
            ZADO_LOG(Debug, "lobby: table " << tableId << " has a malformed string, no row");
            continue;
        }
        auto row = std::make_shared<GameLobbyTableInfoCellUI>();
        row->showTableDetailInfo(describe(classes, tableId, tableString));
        area->rows.push_back(row);
        area->byId[tableId] = std::move(row);
    }
}

GameLobbyTableInfoCellUI::TableInfo GameLobbyTableInfoRealListUI::describe(
    const LobbyTableClasses& classes, int tableId, std::string_view tableString) const {
    const auto status = socketdata::TableStatus::parse(tableString);
    TableInfo info;
    info.tableId = tableId;
    info.tableText = classes.tableText(requestURL_, tableId);
    info.totalPlayer = classes.capacity(tableId);
    info.renShu = status.players;
    info.youXiJinChengText = status.label();
    if (status.isRunning()) {
        info.youXiJinChengValue = status.day;
    } else {
        info.youXiJinChengValue = status.isEmpty() ? kEmpty : kWaiting;
    }
    const auto gradeClass = classes.gradeClass(tableId);
    info.grade = gradeClass;
    info.tableGradeText = gradeClass == LobbyTableClasses::kSun    ? "太阳"
                          : gradeClass == LobbyTableClasses::kMoon ? "月亮"
                                                                   : "平民";
    info.passwdUid = status.passwdUid;
    return info;
}

void GameLobbyTableInfoRealListUI::showTableListByType(const std::string& item, int orderFlg,
                                                       int quyu) {
    quYu_ = quyu;
    const Area* area = areaOf(quyu);
    shown_ = area != nullptr ? area->rows : std::vector<Row>{};
    if (!shown_.empty() && sortKey(item, *shown_.front()->getTableInfoObject())) {
        // Each row's key is found once, not on every comparison.
        std::vector<std::pair<std::tuple<int, int, int>, Row>> keyed;
        keyed.reserve(shown_.size());
        for (Row& row : shown_) {
            const TableInfo& info = *row->getTableInfoObject();
            const auto [first, second] = *sortKey(item, info);
            keyed.emplace_back(std::tuple{first, second, info.tableId}, std::move(row));
        }
        std::ranges::sort(keyed, {}, [](const auto& entry) { return entry.first; });
        for (std::size_t position = 0; position < keyed.size(); ++position) {
            shown_[position] = std::move(keyed[position].second);
        }
        if (orderFlg == 1) {
            std::ranges::reverse(shown_);
        }
    }
    for (std::size_t position = 0; position < shown_.size(); ++position) {
        shown_[position]->setCellIndex(static_cast<int>(position));
    }
    dispatchEvent(RESET_SCROLL_CONTAINER_EVENT);
}

void GameLobbyTableInfoRealListUI::resetOneTableInfo(int tableId,
                                                     std::string_view tableChoiceMessage) {
    resetTableInfo(tableId, tableChoiceMessage);
}

void GameLobbyTableInfoRealListUI::resetTextOneTableInfo(int tableId,
                                                         std::string_view tableChoiceMessage) {
    resetTableInfo(tableId, tableChoiceMessage);
}

void GameLobbyTableInfoRealListUI::resetTableInfo(int tableId, std::string_view tableString) {
    if (!holdsPeopleField(tableString)) {
        ZADO_LOG(Debug, "lobby: update of table " << tableId << " without a table string");
        return;
    }
    const LobbyTableClasses& classes = classes_();
    const std::optional<int> areaCode = classes.area(tableId);
    Area* area = areaOf(areaCode.value_or(-1));
    if (area == nullptr) {
        return;
    }
    const auto found = area->byId.find(tableId);
    if (found == area->byId.end()) {
        return;
    }
    const Row row = found->second;
    row->showTableDetailInfo(describe(classes, tableId, tableString));
    if (*areaCode == quYu_ && isShown(row)) {
        raiseUpdate(row);
    }
}

void GameLobbyTableInfoRealListUI::clickTableCellUI(int tableId) {
    common::PublicCommonUICollection::setCommonAskFormInfo(
        shell::EventInfoObject{ENTER_GAME_ROOM_EVENT, tableId, quYu_});
    updateLobbyTableInfoCellUI(tableId);
}

void GameLobbyTableInfoRealListUI::updateLobbyTableInfoCellUI(int tableId) {
    const auto marked = std::ranges::find_if(shown_, [](const Row& r) { return r->getIsSelect(); });
    if (marked != shown_.end()) {
        const Row row = *marked;
        row->setIsSelect(false);
        raiseUpdate(row);
    }
    if (tableId == 0) {
        return;
    }
    const auto chosen =
        std::ranges::find_if(shown_, [tableId](const Row& r) { return r->getIndex() == tableId; });
    if (chosen != shown_.end()) {
        const Row row = *chosen;
        row->setIsSelect(true);
        raiseUpdate(row);
    }
}

int GameLobbyTableInfoRealListUI::getQuickEnterTableId(int grade, int /*quYu*/) const {
    const LobbyTableClasses& classes = classes_();
    const auto waitingWithRoom = [](const TableInfo& info) {
        return info.youXiJinChengValue == kWaiting && info.renShu < info.totalPlayer;
    };
    // A crowded waiting table starts soonest; then any waiting table; then an empty one.
    const std::function<bool(const TableInfo&)> passes[] = {
        [&](const TableInfo& info) { return waitingWithRoom(info) && info.renShu > 10; },
        waitingWithRoom,
        [](const TableInfo& info) { return info.youXiJinChengValue == kEmpty && info.renShu == 0; },
    };
    for (const auto& suits : passes) {
        for (const Row& row : shown_) {
            const TableInfo& info = *row->getTableInfoObject();
            if (classes.admits(info.tableId, grade) && suits(info)) {
                return info.tableId;
            }
        }
    }
    return -1;
}

GameLobbyTableInfoRealListUI::Area* GameLobbyTableInfoRealListUI::areaOf(int area) {
    if (area == LobbyTableClasses::kGameArea) {
        return &gameArea_;
    }
    return area == LobbyTableClasses::kRestArea ? &restArea_ : nullptr;
}

bool GameLobbyTableInfoRealListUI::isShown(const Row& row) const {
    const int cell = row->getCellIndex();
    return cell >= 0 && static_cast<std::size_t>(cell) < shown_.size() && shown_[cell] == row;
}

void GameLobbyTableInfoRealListUI::raiseUpdate(const Row& row) {
    updatedRow_ = row;
    dispatchEvent(UPDATE_TABLE_INFO_EVENT);
}

}  // namespace zado::ui::lobby
