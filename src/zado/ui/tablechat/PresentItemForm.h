#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PresentItemsEntity.h"
#include "zado/ui/tablechat/PresentItemUI.h"

namespace zado::ui::tablechat {

// The gift grid: one page of the gifts of one category in two columns, one of them selected.
// The kept index survives a new set of gifts, so a category shown again selects the gift it
// showed before; an index beyond the gifts selects none. A tap on a gift selects it and
// raises "clickBtnP".
class PresentItemForm : public platform::Sprite {
public:
    static constexpr std::string_view kClickBtnP = "clickBtnP";
    static constexpr std::size_t kPageCells = 6;

    PresentItemForm();
    std::string className() const override { return "PresentItemForm"; }

    // Replaces the cells by one per gift, up to a page, and selects the kept index.
    void showPresentListContent(const std::vector<entity::PresentItemsEntity>& presents);
    void setClickIndex(std::size_t index) { clickIndex_ = index; }
    std::size_t clickIndex() const { return clickIndex_; }
    void removeAllCellUI();

    // The selected gift; a blank row (id 0) while none is.
    const entity::PresentItemsEntity& selection() const { return selection_; }
    const std::vector<std::shared_ptr<PresentItemUI>>& cells() const { return cells_; }

private:
    void select(std::size_t index);
    void pick(std::size_t index);

    std::vector<std::shared_ptr<PresentItemUI>> cells_;
    std::vector<platform::Subscription> taps_;
    std::size_t clickIndex_ = 0;
    entity::PresentItemsEntity selection_;
};

}  // namespace zado::ui::tablechat
