#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zado::ui::lobby {

// The drift bottle's button: a still bottle, or the same bottle animated to draw the eye.
// Neither look is shown until the owner picks one.
class FlowBottleBtnUI : public platform::Sprite {
public:
    static constexpr int kStill = 0;

    FlowBottleBtnUI();
    std::string className() const override { return "FlowBottleBtnUI"; }

    // Takes both looks away, the clip rewound to its first frame; then kStill shows the still
    // picture and any other type the clip, played from its first frame.
    void showFlowBottleBtnPic(int type = kStill);

    const std::shared_ptr<platform::DisplayObject>& stillPic() const { return stillPic_; }
    const std::shared_ptr<platform::DisplayObject>& animatedPic() const { return animatedPic_; }

private:
    std::shared_ptr<platform::DisplayObject> stillPic_;
    std::shared_ptr<platform::DisplayObject> animatedPic_;
    // The animated look as a clip; null when the art gave a placeholder that cannot play.
    std::shared_ptr<platform::MovieClip> clip_;
};

}  // namespace zado::ui::lobby
