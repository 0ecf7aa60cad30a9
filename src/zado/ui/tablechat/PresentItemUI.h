#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "zado/entity/PresentItemsEntity.h"

namespace zado::ui::tablechat {

// One gift of the gift grid: its plain or selected background and the gift's name.
class PresentItemUI : public platform::Sprite {
public:
    PresentItemUI(int index, entity::PresentItemsEntity present);
    std::string className() const override { return "PresentItemUI"; }

    void showSelectPresentPic();
    void removeSelectPresentPic();
    bool showsSelected() const { return selected_->parent() == this; }
    int getIndex() const { return index_; }
    const entity::PresentItemsEntity& present() const { return present_; }
    std::string shownName() const { return name_->text(); }

private:
    void showBackground(const std::shared_ptr<platform::DisplayObject>& shown,
                        const std::shared_ptr<platform::DisplayObject>& hidden);

    int index_;
    entity::PresentItemsEntity present_;
    std::shared_ptr<platform::DisplayObject> plain_;
    std::shared_ptr<platform::DisplayObject> selected_;
    std::shared_ptr<platform::TextField> name_;
};

}  // namespace zado::ui::tablechat
