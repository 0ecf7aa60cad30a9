#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PresentItemsEntity.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/ui/tablechat/PresentListPane.h"

namespace zado::ui::tablechat {

// The gift grid: the gifts of one category in a box of 580 x 382 that scrolls by dragging,
// one pane per category, one gift selected. The kept index is shared by the categories and
// survives a new set of gifts, so a category shown again selects the gift it showed before;
// an index beyond the gifts selects none. A tap on a gift selects it and raises "clickBtnP".
// Prices and gained beans reach the selection as whole numbers.
class PresentItemForm : public platform::Sprite {
public:
    static constexpr std::string_view kClickBtnP = PresentListPane::kClickBtnP;
    static constexpr double kBoxWidth = 580;
    static constexpr double kBoxHeight = 382;
    // The category keys, category 1 first.
    static constexpr std::array<std::string_view, 5> kKeys{"lover", "friend", "funny", "recommend",
                                                           "stamp"};

    explicit PresentItemForm(platform::EventLoop& loop);
    std::string className() const override { return "PresentItemForm"; }

    // A key that names no category changes nothing.
    void initPresentCellUIList(std::string_view key,
                               const std::vector<entity::PresentItemsEntity>& presents);
    void showPresentListContent(const std::string& cdnUrl,
                                const std::vector<entity::PresentItemsEntity>& presents,
                                std::string_view key);
    void showPresentMaskByTypeAndIndex(std::string_view key, std::size_t index);
    void setClickIndex(std::size_t index) { clickIndex_ = index; }
    std::size_t clickIndex() const { return clickIndex_; }
    void initForm() { scrollBox_->setPosition(0.0); }
    void removeAllCellUI();

    // The selected gift; a blank row (id 0) while none is.
    const entity::PresentItemsEntity& selection() const { return selection_; }
    // The pane of a key, nullptr for a key that names none.
    const PresentListPane* pane(std::string_view key) const;
    const shell::ScrollBarTool& scrollBox() const { return *scrollBox_; }
    // The cells of the category shown; none once they were taken off.
    const std::vector<std::shared_ptr<PresentItemUI>>& cells() const { return shown_->cells(); }

private:
    const std::shared_ptr<PresentListPane>* paneOf(std::string_view key) const;
    void select(const entity::PresentItemsEntity* present);

    std::shared_ptr<shell::ScrollBarTool> scrollBox_;
    std::array<std::shared_ptr<PresentListPane>, kKeys.size()> panes_;
    std::vector<platform::Subscription> taps_;
    std::shared_ptr<PresentListPane> shown_;
    std::size_t clickIndex_ = 0;
    entity::PresentItemsEntity selection_;
};

}  // namespace zado::ui::tablechat
