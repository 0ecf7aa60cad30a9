#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::community {

// A text of a family-list row: white, bold and centred, or in the top three's style: yellow,
// bold, with a black glow. The style applies to the texts set after it. Always plain text.
class FamilyListValueTextUI : public platform::Sprite {
public:
    static constexpr uint32_t kSpecialColor = 0xFFFF00;

    FamilyListValueTextUI(double width, double height);
    std::string className() const override { return "FamilyListValueTextUI"; }

    void setValue(std::string_view value) { text_->setText(value); }
    std::string getValue() const { return text_->text(); }
    void setSpecialOrder();
    void setNormalOrder();
    const platform::TextField& field() const { return *text_; }

private:
    void setStyle(uint32_t color, bool bold, std::optional<platform::GlowFilter> glow);

    std::shared_ptr<platform::TextField> text_;
};

}  // namespace zado::ui::community
