/*
 * Fixes size, white colour and centring once, at construction, so that setText needs only the
 * string.
 */
#include "zado/ui/lobby/PaiMingTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

PaiMingTextUI::PaiMingTextUI() {
    setWidth(kWidth);
    setHeight(kHeight);
    setSelectable(false);
    setDefaultTextFormat(shell::DialogParts::format(0xFFFFFF, kSize, platform::TextAlign::Center));
}

}  // namespace zado::ui::lobby
