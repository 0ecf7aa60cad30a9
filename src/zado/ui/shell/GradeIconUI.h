#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "zado/ui/shell/GradeSmallUI.h"

namespace zado::ui::shell {

// The grade badge: the picture of the grade's band (star, moon, sun, super sun, taiji,
// diamond, crown; five grades each) with the sub-level digit 1 to 5 over it. Each band
// picture is built the first time it is shown and kept. The badge takes no touches.
class GradeIconUI : public platform::Sprite {
public:
    GradeIconUI();
    std::string className() const override { return "GradeIconUI"; }

    void showIcon(int32_t grade);
    void removeAllPic() { removeChildren(); }

    static constexpr std::size_t kBandCount = 7;

private:
    static std::size_t bandOf(int32_t grade);

    std::array<std::shared_ptr<platform::DisplayObject>, kBandCount> bandPictures_;
    std::shared_ptr<GradeSmallUI> gradeSmallUI_ = std::make_shared<GradeSmallUI>();
};

}  // namespace zado::ui::shell
