/*
 * Shows one centred column text at a fixed font size. The format is white at first and is rebuilt
 * at each setText, because a pooled row can go from a medal colour to the plain one.
 */
#include "zado/ui/lobby/PaimingListTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

namespace {
platform::TextFormat columnFormat(uint32_t color) {
    return shell::DialogParts::format(color, PaimingListTextUI::kSize, platform::TextAlign::Center);
}
}  // namespace

PaimingListTextUI::PaimingListTextUI(double tWidth) {
    setWidth(tWidth);
    setHeight(kHeight);
    setSelectable(false);
    setDefaultTextFormat(columnFormat(0xFFFFFF));
}

void PaimingListTextUI::setText(std::string_view paiMingText, uint32_t textColor) {
    setDefaultTextFormat(columnFormat(textColor));
    platform::TextField::setText(paiMingText);
}

}  // namespace zado::ui::lobby
