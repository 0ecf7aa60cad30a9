#pragma once

#include <string>
#include <vector>

namespace zado::userplayer {

// How a screen with a category column and the shared item sub-menu (the wardrobe's and the
// shop's) answers one category event: the item type word to list and what the column and the
// sub-menu show.
struct CategoryRow {
    enum class Column {
        kUnchanged,  // a sub-category: the column and the sub-menu stay
        kPlain,      // a category without sub-menu: the sub-menu goes
        kGrouped,    // a group: its sub-menu shows, and its first sub-category is listed
    };
    const std::string& event;
    std::string itemType;
    Column column;
    std::string columnWord;

    // The top rows followed by a row for each sub-category of the sub-menu.
    static std::vector<CategoryRow> withSubCategories(std::vector<CategoryRow> top);

    // Updates the screen's column and sub-menu as the row says.
    template <typename Screen>
    void showOn(Screen& screen) const {
        switch (column) {
            case Column::kPlain:
                screen.removeChildMenuUI();
                screen.showTypeSelBtn(columnWord);
                break;
            case Column::kGrouped:
                screen.showTypeSelBtn(columnWord);
                screen.showChildMenuUI(columnWord);
                break;
            case Column::kUnchanged:
                break;
        }
    }
};

}  // namespace zado::userplayer
