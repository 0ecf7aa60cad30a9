#pragma once

#include <cstdint>
#include <string>

namespace zado::ui::shell {

// The ask form's info record, built by its caller: OK raises the event eventName names; the
// table and the hall area ride along for the lobby controller.
struct EventInfoObject {
    std::string eventName;
    int32_t tableId = -1;
    int32_t quYu = 0;
};

}  // namespace zado::ui::shell
