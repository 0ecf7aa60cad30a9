/*
 * Declares a grid cell that holds its own copy of a gift and both of its backgrounds.
 * PresentListPane creates it, fills it through showCellUIContent and then moves the highlight; the
 * cell itself knows nothing of its neighbours, so keeping one highlight is the pane's task.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "zado/entity/PresentItemsEntity.h"
#include "zado/ui/tablechat/LineTextUI.h"
#include "zado/ui/tablechat/LoadPreSImgsUI.h"

namespace zado::ui::tablechat {

// One gift of the gift grid: its plain or selected background, its thumbnail and its name.
class PresentItemUI : public platform::Sprite {
public:
    PresentItemUI(int index, platform::EventLoop& loop);
    std::string className() const override { return "PresentItemUI"; }

    // Takes the gift's values and starts its thumbnail from the content server.
    void showCellUIContent(int index, const std::string& cdnUrl,
                           const entity::PresentItemsEntity& present);
    void showSelectPresentPic();
    void removeSelectPresentPic();
    // Asks the display list instead of keeping a flag, so the answer cannot differ from what is
    // attached.
    bool showsSelected() const { return selected_->parent() == this; }
    int getIndex() const { return index_; }
    // Blank until showCellUIContent runs. The reference points into the cell and lasts no longer
    // than it.
    const entity::PresentItemsEntity& present() const { return present_; }
    std::string shownName() const { return name_->text(); }
    const LoadPreSImgsUI& thumbnail() const { return *thumbnail_; }

private:
    void showBackground(const std::shared_ptr<platform::DisplayObject>& shown,
                        const std::shared_ptr<platform::DisplayObject>& hidden);

    int index_;
    entity::PresentItemsEntity present_;
    // Both backgrounds are made with the cell; showBackground keeps at most one attached.
    std::shared_ptr<platform::DisplayObject> plain_;
    std::shared_ptr<platform::DisplayObject> selected_;
    std::shared_ptr<LoadPreSImgsUI> thumbnail_;
    std::shared_ptr<PresentItemNameText> name_ = std::make_shared<PresentItemNameText>();
};

}  // namespace zado::ui::tablechat
