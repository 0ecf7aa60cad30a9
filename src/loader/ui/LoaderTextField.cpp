#include "loader/ui/LoaderTextField.h"

namespace loader::ui {

LoaderTextField::LoaderTextField(std::string className, double width, double height)
    : className_(std::move(className)) {
    setWidth(width);
    setHeight(height);
    setSelectable(false);
    platform::TextFormat format;
    format.font = kFont;
    format.size = kFontSize;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::Center;
    setDefaultTextFormat(format);
}

}  // namespace loader::ui
