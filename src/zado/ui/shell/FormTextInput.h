#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace zado::ui::shell {

// The typed-into fields of the registration and nickname forms: white text of size 28, left
// aligned, one line.
class FormTextInput {
public:
    enum class Masking { Plain, Password };

    static constexpr double kTextSize = 28;
    static constexpr double kHeight = 40;

    static std::shared_ptr<platform::TextField> create(std::string name, double width,
                                                       std::size_t maxChars,
                                                       Masking masking = Masking::Plain);
};

}  // namespace zado::ui::shell
