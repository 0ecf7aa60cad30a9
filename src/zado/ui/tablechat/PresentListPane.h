#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PresentItemsEntity.h"
#include "zado/ui/tablechat/PresentItemUI.h"

namespace zado::ui::tablechat {

// The cells of one gift category, two to a row. Cells are built for each new set of gifts and
// filled when the category is shown; a tap on one selects it and raises "clickBtnP".
class PresentListPane : public platform::Sprite {
public:
    static constexpr std::string_view kClickBtnP = "clickBtnP";

    PresentListPane(std::string key, platform::EventLoop& loop);
    std::string className() const override { return "PresentListPane"; }

    // New cells, one per gift, on the pane at once; the cells shown before stay until
    // removeAllCellUI.
    void initPresentUIList(const std::vector<entity::PresentItemsEntity>& presents);
    void showCellUIContent(const std::string& cdnUrl,
                           const std::vector<entity::PresentItemsEntity>& presents);
    void removeAllCellUI();
    // Highlights the cell at the index alone; false, nothing highlighted, beyond the cells.
    bool showSelectPresentPic(std::size_t index);

    // The gift of the cell last tapped here; a blank one (id 0) while none is.
    const entity::PresentItemsEntity& selection() const { return selection_; }
    std::size_t getClickIndex() const { return clickIndex_; }
    // The gift of the cell at the index, nullptr beyond the cells.
    const entity::PresentItemsEntity* presentAt(std::size_t index) const;
    const std::vector<std::shared_ptr<PresentItemUI>>& cells() const { return nowUIList_; }

private:
    platform::EventLoop& loop_;
    void pick(std::size_t index);

    std::vector<std::shared_ptr<PresentItemUI>> cellUIList_;
    std::vector<std::shared_ptr<PresentItemUI>> nowUIList_;
    std::vector<platform::Subscription> taps_;
    entity::PresentItemsEntity selection_;
    std::size_t clickIndex_ = 0;
};

}  // namespace zado::ui::tablechat
