#include "zado/ui/lobby/LobbyCounterUI.h"

#include <array>
#include <charconv>
#include <cmath>

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

LobbyCounterUI::LobbyCounterUI(const Style& style)
    : field_(shell::DialogParts::lineText(style.color, kTextSize, platform::TextAlign::Center,
                                          style.width, style.height)) {
    platform::TextFormat format = field_->defaultTextFormat();
    format.font = style.font;
    field_->setDefaultTextFormat(format);
    field_->setSelectable(style.selectable);
    addChild(field_);
}

std::string LobbyCounterUI::numberText(double number) {
    if (!std::isfinite(number)) {
        return "0";
    }
    // The shortest text that reads back as the same number: "1200", "12.5".
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return std::string(digits.data(), written.ptr);
}

}  // namespace zado::ui::lobby
