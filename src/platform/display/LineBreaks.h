#pragma once

#include <string>
#include <string_view>

namespace platform {

// The one line break the display keeps, as XML has it too: every "\r\n" and every lone "\r"
// become "\n".
class LineBreaks {
public:
    static std::string normalize(std::string_view text);
};

}  // namespace platform
