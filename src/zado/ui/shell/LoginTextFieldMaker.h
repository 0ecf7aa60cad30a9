#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace zado::ui::shell {

// The name and password fields of the login screens and their editor share one look: one line
// of dark text on a white box.
class LoginTextFieldMaker {
public:
    struct Look {
        std::string name;
        double width = 300;
        double height = 44;
        bool input = false;
        bool password = false;
        std::size_t maxChars = 0;
    };

    static std::shared_ptr<platform::TextField> make(const Look& look);
};

}  // namespace zado::ui::shell
