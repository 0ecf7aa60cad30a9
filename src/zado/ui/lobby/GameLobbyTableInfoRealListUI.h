#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "zado/ui/lobby/GameLobbyTableInfoCellUI.h"
#include "zado/ui/lobby/LobbyTableClasses.h"

namespace zado::ui::lobby {

// The lobby's model of the tables of the room: it turns the server's table strings into rows,
// keeps them in two areas (game tables and rest tables), hands the list view one area in one of
// five orders, brings single rows up to date, carries the selection mark and picks a table for
// quick enter. It draws nothing. Events: "ResetScrollContainerEvent" (the list shown was filled
// and ordered anew) and "UpdateTableInfoEvent" (updatedRow() changed and is to be redrawn at
// its cell index).
class GameLobbyTableInfoRealListUI : public platform::EventDispatcher {
public:
    static constexpr const char* RESET_SCROLL_CONTAINER_EVENT = "ResetScrollContainerEvent";
    static constexpr const char* UPDATE_TABLE_INFO_EVENT = "UpdateTableInfoEvent";
    static constexpr const char* ENTER_GAME_ROOM_EVENT = "EnterGameRoom";
    // No room holds more tables; a larger count from the server is read as this one.
    static constexpr int kMaxTableCount = 10000;

    using Row = std::shared_ptr<GameLobbyTableInfoCellUI>;
    // Table strings under "chairStatus" + table id.
    using ChairStatusData = std::map<std::string, std::string>;
    // The catalogue of a variant.
    using ClassesOf = const LobbyTableClasses& (*)(const util::TableVariant::Traits&);

    explicit GameLobbyTableInfoRealListUI(ClassesOf classesOf = &LobbyTableClasses::of);

    // A room was chosen or forgotten: the tables are read by its variant's catalogue from now
    // on, and its rows take taps only while a room is chosen.
    void setVariant(const util::TableVariant::Traits& variant);
    const util::TableVariant::Traits& variant() const { return variant_; }

    // Builds the rows of the tables 1 to tableCount; a table without a string gets an empty row,
    // one whose string lacks the people field gets none.
    void buildAllTableInfo(int tableCount, const ChairStatusData& chairStatusData,
                           const std::string& requestURL);
    // Shows the rows of area quyu ordered by item ("FangJianMingCheng", "RenShu",
    // "YouXiJinCheng", "Grade" or "Default"), ascending for orderFlg 0, descending for 1.
    void showTableListByType(const std::string& item, int orderFlg, int quyu);
    const std::vector<Row>& getUIList() const { return shown_; }
    int getQuYu() const { return quYu_; }

    // Single-row updates with a table's new string, for the voice and the text variant.
    void resetOneTableInfo(int tableId, std::string_view tableChoiceMessage);
    void resetTextOneTableInfo(int tableId, std::string_view tableChoiceMessage);

    // A tap on the row of the table: the ask form's entry question, then the mark.
    void clickTableCellUI(int tableId);
    // Moves the selection mark to the shown row of the table; 0 only takes the mark away.
    void updateLobbyTableInfoCellUI(int tableId);
    // The first shown table suited to the grade for quick enter, -1 when none is.
    int getQuickEnterTableId(int grade, int quYu) const;

    // The row of the last "UpdateTableInfoEvent".
    const Row& updatedRow() const { return updatedRow_; }

private:
    // A row with its place in each of the five orders before its table id, found whenever the
    // row is filled so that ordering compares numbers only.
    struct ListedRow {
        Row row;
        std::array<std::pair<int, int>, 5> orderKeys{};
    };
    struct Area {
        std::vector<ListedRow> rows;
        // Index into rows by table id; kNoRow where the table has none.
        std::vector<std::size_t> slotOfTable;
    };
    static constexpr std::size_t kNoRow = SIZE_MAX;

    GameLobbyTableInfoCellUI::TableInfo describe(const LobbyTableClasses& classes, int tableId,
                                                 std::string_view tableString) const;
    void resetTableInfo(int tableId, std::string_view tableString);
    static void fill(ListedRow& listed, GameLobbyTableInfoCellUI::TableInfo info);
    Area* areaOf(int area);
    bool isShown(const Row& row) const;
    void raiseUpdate(const Row& row);

    ClassesOf classesOf_;
    util::TableVariant::Traits variant_ = util::TableVariant::of("");
    const LobbyTableClasses* classes_;
    std::string requestURL_;
    Area gameArea_;
    Area restArea_;
    std::vector<Row> shown_;
    int quYu_ = -1;
    Row updatedRow_;
};

}  // namespace zado::ui::lobby
