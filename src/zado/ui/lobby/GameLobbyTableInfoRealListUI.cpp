/*
 * Turns a room's table strings into rows split over two areas and hands out one area at a time,
 * ordered, as shown_. buildAllTableInfo creates the rows, showTableListByType selects and orders
 * them, and single-table updates refill the same row objects in place. Because shown_ shares its
 * rows with the areas, such an update reaches the visible list without another sort. A rebuild
 * makes new rows, so shown_ holds the earlier ones until showTableListByType runs again.
 */
#include "zado/ui/lobby/GameLobbyTableInfoRealListUI.h"

#include <algorithm>
#include <charconv>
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
    // Two commas mean three fields, so "a,b,c" passes and "a,b" does not; what the fields contain
    // is not checked.
    return std::ranges::count(tableString, ',') >= 2;
}

// Waiting first, then day 1, day 2 and so on, empty tables last.
int progressKey(const TableInfo& info) {
    // Unchanged, the empty value 0 would sort between waiting (-1) and day 1; INT_MAX moves it to
    // the end.
    return info.youXiJinChengValue == kEmpty ? INT_MAX : info.youXiJinChengValue;
}

// The orders by their item names, in the order of a row's orderKeys.
constexpr std::array<std::string_view, 5> kOrderItems = {"FangJianMingCheng", "RenShu",
                                                         "YouXiJinCheng", "Grade", "Default"};

// An unknown name gives nullopt, which showTableListByType takes as plain table order.
std::optional<std::size_t> orderOf(std::string_view item) {
    const auto found = std::ranges::find(kOrderItems, item);
    if (found == kOrderItems.end()) {
        return std::nullopt;
    }
    // The position is used as an index into orderKeys, so kOrderItems and the pairs in orderKeysOf
    // must keep the same sequence.
    return static_cast<std::size_t>(found - kOrderItems.begin());
}

// Ties are left to the table id, which the sort adds as a third part; the constant first pair
// therefore orders by id alone. For "Default", tables up to 3 get {0, 0} and stay in id order
// ahead of the rest: table 7 on day 2 gets {1, 2}, an empty table 8 gets {1, INT_MAX}.
std::array<std::pair<int, int>, kOrderItems.size()> orderKeysOf(const TableInfo& info) {
    const bool leading = info.tableId <= kLastLeadingTableId;
    return {std::pair{0, 0}, std::pair{info.renShu, 0}, std::pair{progressKey(info), 0},
            std::pair{info.grade, 0}, std::pair{leading ? 0 : 1, leading ? 0 : progressKey(info)}};
}

constexpr std::string_view kChairStatusPrefix = "chairStatus";

// The table strings of the tables 1 to lastId by table id (empty where none is given), found
// in one walk over the keys "chairStatus" + table id.
std::vector<std::string_view> tableStringsById(
    const GameLobbyTableInfoRealListUI::ChairStatusData& chairStatusData, int lastId) {
    // Slot 0 stays empty so that a table id is its own index. The views point into the map's
    // strings and hold only while the map is unchanged.
    std::vector<std::string_view> byId(static_cast<std::size_t>(std::max(lastId, 0)) + 1);
    // The map is sorted by text, so the keys with the prefix stand together and the walk can stop
    // at the first one without it. Text order puts "chairStatus10" before "chairStatus2", hence
    // the placing by parsed number.
    for (auto entry = chairStatusData.lower_bound(std::string(kChairStatusPrefix));
         entry != chairStatusData.end() && entry->first.starts_with(kChairStatusPrefix); ++entry) {
        const std::string_view digits =
            std::string_view(entry->first).substr(kChairStatusPrefix.size());
        int tableId = 0;
        // An empty suffix makes from_chars report an error, so digits.front() below is not
        // evaluated on an empty view. "12" is accepted, "012" and "12a" are not.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), tableId);
        // Only the key the table id writes names a table: no sign, no leading zero.
        const bool canonical =
            error == std::errc{} && end == digits.data() + digits.size() && digits.front() != '0';
        // The range test also keeps the index inside byId and turns away negative numbers, which
        // from_chars does parse.
        if (canonical && tableId >= 1 && tableId <= lastId) {
            byId[static_cast<std::size_t>(tableId)] = entry->second;
        }
    }
    return byId;
}

}  // namespace

// Members are initialised in the order the class declares them, so classesOf_ and variant_ must
// stay declared before classes_, which is computed from both.
GameLobbyTableInfoRealListUI::GameLobbyTableInfoRealListUI(ClassesOf classesOf)
    : classesOf_(classesOf), classes_(&classesOf_(variant_)) {}

// Only the catalogue changes here: rows already built keep their area and contents until they are
// built or filled again. The catalogue is held by pointer, so it must outlive its use.
void GameLobbyTableInfoRealListUI::setVariant(const util::TableVariant::Traits& variant) {
    variant_ = variant;
    classes_ = &classesOf_(variant);
}

void GameLobbyTableInfoRealListUI::buildAllTableInfo(int tableCount,
                                                     const ChairStatusData& chairStatusData,
                                                     const std::string& requestURL) {
    requestURL_ = requestURL;
    const LobbyTableClasses& classes = *classes_;
    // A count of 12000 is cut to 10000; with zero or less the loop below does not run and both
    // areas stay without rows.
    const int lastId = std::min(tableCount, kMaxTableCount);
    for (Area* area : {&gameArea_, &restArea_}) {
        area->rows.clear();
        // Both areas get a slot for each table id, so an id can be looked up in either without a
        // conversion.
        area->slotOfTable.assign(static_cast<std::size_t>(std::max(lastId, 0)) + 1, kNoRow);
    }
    const std::vector<std::string_view> tableStrings = tableStringsById(chairStatusData, lastId);
    for (int tableId = 1; tableId <= lastId; ++tableId) {
        Area* area = areaOf(classes.area(tableId).value_or(-1));
        if (area == nullptr) {
            continue;
        }
        const std::string_view tableString = tableStrings[static_cast<std::size_t>(tableId)];
        // A table skipped here keeps kNoRow as its slot, so later single-table updates for it are
        // ignored until the next build.
        if (!tableString.empty() && !holdsPeopleField(tableString)) {
            ZADO_LOG(Debug, "lobby: table " << tableId << " has a malformed string, no row");
            continue;
        }
        // Read before the row is appended, when size() is still the index the new row will get.
        area->slotOfTable[static_cast<std::size_t>(tableId)] = area->rows.size();
        ListedRow& listed =
            area->rows.emplace_back(ListedRow{std::make_shared<GameLobbyTableInfoCellUI>(), {}});
        fill(listed, describe(classes, tableId, tableString));
    }
}

void GameLobbyTableInfoRealListUI::fill(ListedRow& listed,
                                        GameLobbyTableInfoCellUI::TableInfo info) {
    // The keys are taken before info is moved into the row; doing both here keeps the sort keys in
    // step with the contents.
    listed.orderKeys = orderKeysOf(info);
    listed.row->showTableDetailInfo(std::move(info));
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
    // Three states are folded into one number: a game running on day 3 gives 3, an empty table 0
    // and anything else -1.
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

// An area that areaOf does not know gives an empty list, and the reset event is raised all the
// same. With an unknown item the rows keep table order and orderFlg has no effect.
void GameLobbyTableInfoRealListUI::showTableListByType(const std::string& item, int orderFlg,
                                                       int quyu) {
    quYu_ = quyu;
    const Area* area = areaOf(quyu);
    shown_.clear();
    const std::optional<std::size_t> order = orderOf(item);
    if (area != nullptr && !order) {
        for (const ListedRow& listed : area->rows) {
            shown_.push_back(listed.row);
        }
    } else if (area != nullptr) {
        // Number keys and pointers are sorted instead of the shared pointers themselves; the
        // pointers stay valid because area->rows does not change meanwhile.
        std::vector<std::pair<std::tuple<int, int, int>, const Row*>> keyed;
        keyed.reserve(area->rows.size());
        for (const ListedRow& listed : area->rows) {
            const auto [first, second] = listed.orderKeys[*order];
            keyed.emplace_back(std::tuple{first, second, listed.row->getIndex()}, &listed.row);
        }
        // Rows are listed in table order, which is often already the order asked for.
        const auto key = [](const auto& entry) { return entry.first; };
        if (!std::ranges::is_sorted(keyed, {}, key)) {
            std::ranges::sort(keyed, {}, key);
        }
        shown_.reserve(keyed.size());
        for (const auto& entry : keyed) {
            shown_.push_back(*entry.second);
        }
        // Reversing the finished list turns ties round too: tables 4 and 9 with equal keys come
        // out as 9, 4, and descending "Default" puts the leading tables last.
        if (orderFlg == 1) {
            std::ranges::reverse(shown_);
        }
    }
    // Positions are set before the event because listeners and isShown depend on them. Rows that
    // dropped out of the list keep their old number.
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

// Refills an existing row but neither adds nor moves one; the new sort keys count from the next
// showTableListByType. Unlike in the build, an empty string is refused here, since it has no
// commas.
void GameLobbyTableInfoRealListUI::resetTableInfo(int tableId, std::string_view tableString) {
    if (!holdsPeopleField(tableString)) {
        ZADO_LOG(Debug, "lobby: update of table " << tableId << " without a table string");
        return;
    }
    const LobbyTableClasses& classes = *classes_;
    const std::optional<int> areaCode = classes.area(tableId);
    Area* area = areaOf(areaCode.value_or(-1));
    if (area == nullptr) {
        return;
    }
    const auto slotIndex = static_cast<std::size_t>(tableId);
    // The sign is tested before slotIndex is used, and ids beyond the last build's count fall out
    // at the size test.
    if (tableId < 0 || slotIndex >= area->slotOfTable.size() ||
        area->slotOfTable[slotIndex] == kNoRow) {
        return;
    }
    ListedRow& listed = area->rows[area->slotOfTable[slotIndex]];
    fill(listed, describe(classes, tableId, tableString));
    // This copy keeps the row alive during the event even if a listener rebuilds the areas, which
    // would leave listed dangling.
    const Row row = listed.row;
    if (*areaCode == quYu_ && isShown(row)) {
        raiseUpdate(row);
    }
}

void GameLobbyTableInfoRealListUI::clickTableCellUI(int tableId) {
    common::PublicCommonUICollection::setCommonAskFormInfo(
        shell::EventInfoObject{ENTER_GAME_ROOM_EVENT, tableId, quYu_});
    updateLobbyTableInfoCellUI(tableId);
}

// Takes the old mark away before setting the new one, with an update event for each. Choosing the
// marked row again therefore raises two events, and an id that is not shown leaves no row marked.
void GameLobbyTableInfoRealListUI::updateLobbyTableInfoCellUI(int tableId) {
    const auto marked = std::ranges::find_if(shown_, [](const Row& r) { return r->getIsSelect(); });
    if (marked != shown_.end()) {
        // Copied because a listener may refill shown_ and invalidate the iterator; the search for
        // the chosen row starts afresh after the event for the same reason.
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
    const LobbyTableClasses& classes = *classes_;
    const auto waitingWithRoom = [](const TableInfo& info) {
        return info.youXiJinChengValue == kWaiting && info.renShu < info.totalPlayer;
    };
    // A crowded waiting table starts soonest; then any waiting table; then an empty one.
    const std::function<bool(const TableInfo&)> passes[] = {
        [&](const TableInfo& info) { return waitingWithRoom(info) && info.renShu > 10; },
        waitingWithRoom,
        [](const TableInfo& info) { return info.youXiJinChengValue == kEmpty && info.renShu == 0; },
    };
    // Each rule goes through the whole shown list before the next is tried, so the rule outweighs
    // the position. If table 5 waits with 3 of 16 players and table 8 after it with 12 of 16,
    // table 8 is returned, provided the catalogue admits the grade.
    for (const auto& suits : passes) {
        for (const Row& row : shown_) {
            // The optional holds a value because buildAllTableInfo fills each row right after
            // creating it.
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

// The cell index gives the position without a search, but it may be left over from an earlier
// list, so the row at that position is compared as well.
bool GameLobbyTableInfoRealListUI::isShown(const Row& row) const {
    const int cell = row->getCellIndex();
    return cell >= 0 && static_cast<std::size_t>(cell) < shown_.size() && shown_[cell] == row;
}

void GameLobbyTableInfoRealListUI::raiseUpdate(const Row& row) {
    // Set before dispatching, because the event is raised by name only and listeners fetch the row
    // through updatedRow().
    updatedRow_ = row;
    dispatchEvent(UPDATE_TABLE_INFO_EVENT);
}

}  // namespace zado::ui::lobby
