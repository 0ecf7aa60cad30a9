#include "zado/ui/shell/LoginTextFieldMaker.h"

namespace zado::ui::shell {

namespace {
constexpr double kFontSize = 26;
constexpr uint32_t kTextColor = 0x2B2B2B;
constexpr uint32_t kBoxColor = 0xFFFFFF;
constexpr uint32_t kBorderColor = 0x9A8F7A;
}  // namespace

std::shared_ptr<platform::TextField> LoginTextFieldMaker::make(const Look& look) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(look.name);
    platform::TextFormat format;
    format.size = kFontSize;
    format.color = kTextColor;
    field->setDefaultTextFormat(format);
    field->setWidth(look.width);
    field->setHeight(look.height);
    field->setBackground(true);
    field->setBackgroundColor(kBoxColor);
    field->setBorder(true);
    field->setBorderColor(kBorderColor);
    field->setType(look.input ? platform::TextField::Type::Input
                              : platform::TextField::Type::Dynamic);
    field->setSelectable(look.input);
    field->setDisplayAsPassword(look.password);
    field->setMaxChars(look.maxChars);
    return field;
}

}  // namespace zado::ui::shell
