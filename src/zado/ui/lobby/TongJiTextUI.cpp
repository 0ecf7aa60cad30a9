/*
 * Sets up a record text field, with the height and font size fixed and the rest given by the
 * constructor's caller.
 */
#include "zado/ui/lobby/TongJiTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

TongJiTextUI::TongJiTextUI(uint32_t color, platform::TextAlign align, double width) {
    setWidth(width);
    setHeight(kHeight);
    setSelectable(false);
    setMouseEnabled(false);
    setDefaultTextFormat(shell::DialogParts::format(color, kFontSize, align));
}

}  // namespace zado::ui::lobby
