#include "zado/ui/shell/PostPageConutTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {

PostPageConutTextUI::PostPageConutTextUI() {
    setWidth(198);
    setHeight(40);
    setSelectable(false);
    setDefaultTextFormat(DialogParts::format(0xFFFFFF, 30, platform::TextAlign::Center));
}

}  // namespace zado::ui::shell
