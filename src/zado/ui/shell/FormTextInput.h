#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace zado::ui::shell {

// The typed-into fields of the registration and nickname forms: white text of size 28, left
// aligned, one line, in a dark box with a light frame so the player sees where to type.
class FormTextInput {
public:
    enum class Masking { Plain, Password };

    static constexpr double kTextSize = 28;
    static constexpr double kHeight = 34;
    static constexpr uint32_t kBoxColor = 0x262F4D;
    static constexpr uint32_t kFrameColor = 0x9AA4D6;

    static std::shared_ptr<platform::TextField> create(std::string name, double width,
                                                       std::size_t maxChars,
                                                       Masking masking = Masking::Plain);
    // Gives a field of white text the box and frame of these fields.
    static void frame(platform::TextField& field);
};

}  // namespace zado::ui::shell
