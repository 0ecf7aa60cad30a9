/*
 * Extends a screen's top categories with one row per shared sub-category, each marked so that
 * choosing it leaves column and sub-menu unchanged.
 */
#include "zado/userplayer/CategoryRow.h"

#include "zado/ui/wardrobe/ChildMenuUI.h"

namespace zado::userplayer {

std::vector<CategoryRow> CategoryRow::withSubCategories(std::vector<CategoryRow> top) {
    for (const ui::wardrobe::ChildMenuUI::SubCategory& sub :
         ui::wardrobe::ChildMenuUI::subCategories()) {
        top.push_back({sub.event, sub.word, Column::kUnchanged, {}});
    }
    return top;
}

}  // namespace zado::userplayer
