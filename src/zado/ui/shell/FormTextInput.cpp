#include "zado/ui/shell/FormTextInput.h"

#include <utility>

namespace zado::ui::shell {

std::shared_ptr<platform::TextField> FormTextInput::create(std::string name, double width,
                                                           std::size_t maxChars, Masking masking) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(std::move(name));
    field->setType(platform::TextField::Type::Input);
    platform::TextFormat format;
    format.size = kTextSize;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::Left;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(kHeight);
    field->setMaxChars(maxChars);
    field->setDisplayAsPassword(masking == Masking::Password);
    frame(*field);
    return field;
}

void FormTextInput::frame(platform::TextField& field) {
    field.setBackground(true);
    field.setBackgroundColor(kBoxColor);
    field.setBorder(true);
    field.setBorderColor(kFrameColor);
}

}  // namespace zado::ui::shell
