#pragma once

#include <optional>
#include <string>

namespace zado::ui::lobby {

// One row of the lobby's table list: what the row shows of one table, the row's place in the
// list shown and whether it carries the selection mark. Built once, filled again in place by
// every update of its table.
class GameLobbyTableInfoCellUI {
public:
    struct TableInfo {
        int tableId = 0;
        std::string tableText;
        int totalPlayer = 0;
        int renShu = 0;
        std::string youXiJinChengText;
        // -1 waiting to start, 0 empty, N day N of a running game.
        int youXiJinChengValue = 0;
        std::string tableGradeText;
        // 0 civilian, 1 moon, 2 sun.
        int grade = 0;
        std::string passwdUid;
    };

    // Fills the row; its index becomes the table id.
    void showTableDetailInfo(TableInfo info);
    // Nothing until the row is first filled.
    const std::optional<TableInfo>& getTableInfoObject() const { return info_; }

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    int getCellIndex() const { return cellIndex_; }
    void setCellIndex(int cellIndex) { cellIndex_ = cellIndex; }
    bool getIsSelect() const { return isSelect_; }
    void setIsSelect(bool isSelect) { isSelect_ = isSelect; }

private:
    std::optional<TableInfo> info_;
    int index_ = -1;
    int cellIndex_ = -1;
    bool isSelect_ = false;
};

}  // namespace zado::ui::lobby
