/*
 * Draws a plain two-colour figure, once at construction and again whenever createRenWu stores a
 * new descriptor.
 */
#include "killrw/RenWuUI.h"

namespace killrw {

namespace {
constexpr uint32_t kMaleColor = 0x4A6FA5;
constexpr uint32_t kFemaleColor = 0xB5527A;
constexpr uint32_t kFaceColor = 0xF1D3B3;
}  // namespace

RenWuUI::RenWuUI(std::shared_ptr<RenWuUtil> holder) : holder_(std::move(holder)) {
    setName("renWuUI");
    // Filled before the first drawing, which reads parts_[0]; -1 there gives the male colour.
    parts_.fill(-1);
    drawStandIn();
}

void RenWuUI::createRenWu(const std::string& cdnUrl, const Parts& parts) {
    cdnUrl_ = cdnUrl;
    parts_ = parts;
    drawStandIn();
}

void RenWuUI::drawStandIn() {
    platform::Graphics& pen = graphics();
    // Without clearing, each redraw would pile onto the last.
    pen.clear();
    pen.beginFill(parts_[0] == 1 ? kFemaleColor : kMaleColor);
    pen.drawRect(kWidth * 0.2, kHeight * 0.35, kWidth * 0.6, kHeight * 0.65);
    pen.endFill();
    pen.beginFill(kFaceColor);
    pen.drawCircle(kWidth / 2, kHeight * 0.2, kWidth * 0.2);
    pen.endFill();
}

}  // namespace killrw
