#pragma once

#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zado::ui::table {

// The voice variant's microphone panel: the level bar, which fills from its bottom edge up,
// and the queue-list button.
class GameSetForm : public platform::Sprite {
public:
    GameSetForm();
    std::string className() const override { return "GameSetForm"; }

    // The level, clamped to 0..100.
    void setProgBarValue(int level);
    std::shared_ptr<platform::DisplayObject> getMaiXuBtn() const { return maiXuBtn_; }
    // The part of the bar that shows, in the panel's coordinates.
    double visibleBarTop() const { return clip_->y(); }
    double visibleBarHeight() const { return clipHeight_; }

private:
    std::shared_ptr<platform::DisplayObject> bar_;
    std::shared_ptr<platform::Shape> clip_ = std::make_shared<platform::Shape>();
    std::shared_ptr<platform::DisplayObject> maiXuBtn_;
    double clipHeight_ = 0;
};

}  // namespace zado::ui::table
