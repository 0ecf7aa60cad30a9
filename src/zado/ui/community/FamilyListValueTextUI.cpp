/*
 * Shows one value of a list row in one of several styles. Each style goes through setStyle, which
 * replaces colour, weight and glow together, so nothing of the previous style lingers.
 */
#include "zado/ui/community/FamilyListValueTextUI.h"

#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {

FamilyListValueTextUI::FamilyListValueTextUI(double width, double height)
    : text_(FamilyArt::lineText(FamilyArt::kWhite, platform::TextAlign::Center, width, height)) {
    setMouseEnabled(false);
    addChild(text_);
    setStyle(FamilyArt::kWhite, true, std::nullopt);
}

// Call this before setValue, as the colour and weight reach only text set afterwards.
void FamilyListValueTextUI::setSpecialOrder() {
    setStyle(kSpecialColor, true, platform::GlowFilter{FamilyArt::kBlack, 1, 1, 1, 2});
}

void FamilyListValueTextUI::setNormalOrder() {
    setStyle(FamilyArt::kWhite, false, std::nullopt);
}

void FamilyListValueTextUI::setStyle(uint32_t color, bool bold,
                                     std::optional<platform::GlowFilter> glow) {
    // Starts from the current default format so that size and alignment survive the change.
    platform::TextFormat format = text_->defaultTextFormat();
    format.color = color;
    format.bold = bold;
    text_->setDefaultTextFormat(format);
    text_->setGlow(glow);
}

}  // namespace zado::ui::community
