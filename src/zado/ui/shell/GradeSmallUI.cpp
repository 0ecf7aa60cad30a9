#include "zado/ui/shell/GradeSmallUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {

GradeSmallUI::GradeSmallUI() {
    setWidth(40);
    setHeight(20);
    setSelectable(false);
    setDefaultTextFormat(DialogParts::format(0xEEEEEE, 12, platform::TextAlign::Left));
    setGlow(platform::GlowFilter{0x000000, 1, 2, 2, 2});
}

}  // namespace zado::ui::shell
