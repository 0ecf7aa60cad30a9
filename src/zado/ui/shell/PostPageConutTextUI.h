#pragma once

#include <string_view>

#include "platform/display/TextField.h"

namespace zado::ui::shell {

// The page counter of paged screens; owners pass "current/total", as "3/12".
class PostPageConutTextUI : public platform::TextField {
public:
    PostPageConutTextUI();
    std::string className() const override { return "PostPageConutTextUI"; }

    void setValue(std::string_view text) { setText(text); }
};

}  // namespace zado::ui::shell
