#pragma once

#include <array>
#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"

namespace killrw {

// The figure widget. Until the figure composer with its part downloads exists, it shows a
// drawn stand-in of the figure's size and keeps the descriptor it was asked to compose.
class RenWuUI : public platform::Sprite {
public:
    static constexpr double kWidth = 85;
    static constexpr double kHeight = 130;
    // Body model, hair, eyes, nose, mouth, ears, clothes, trousers, shoes, ornament, inner
    // ornament, suit, earrings, necklace, scarf, tattoo.
    using Parts = std::array<int, 16>;

    explicit RenWuUI(std::shared_ptr<RenWuUtil> holder);
    std::string className() const override { return "RenWuUI"; }

    void createRenWu(const std::string& cdnUrl, const Parts& parts);
    void asBitmap() { setCacheAsBitmap(true); }

    const Parts& parts() const { return parts_; }
    const std::string& cdnUrl() const { return cdnUrl_; }

private:
    void drawStandIn();

    std::shared_ptr<RenWuUtil> holder_;
    std::string cdnUrl_;
    Parts parts_{};
};

}  // namespace killrw
