/*
 * Sets up a centred white text field of fixed size that cannot be selected and reads "00/00" until
 * setValue gives it a real count.
 */
#include "zado/ui/tablechat/QuickChatPageConutTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {

namespace {
constexpr double kFontSize = 30;
}  // namespace

QuickChatPageConutTextUI::QuickChatPageConutTextUI() {
    setName("quickChatPageCount");
    setWidth(kWidth);
    setHeight(kHeight);
    setSelectable(false);
    setDefaultTextFormat(
        shell::DialogParts::format(0xFFFFFF, kFontSize, platform::TextAlign::Center));
    setText("00/00");
}

}  // namespace zado::ui::tablechat
