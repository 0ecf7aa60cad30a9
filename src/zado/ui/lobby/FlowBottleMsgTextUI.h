/*
 * Declares a small sprite around one text field, so that the strip can place the line and set its
 * text.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::lobby {

// The drift-bottle strip's one line of green text.
class FlowBottleMsgTextUI : public platform::Sprite {
public:
    // In the strip the line starts at x 9 and so ends at 262, 3 before the button at 265.
    static constexpr double kWidth = 253;
    static constexpr double kHeight = 18;
    static constexpr double kTextSize = 12;
    static constexpr uint32_t kTextColor = 0x28FF28;

    FlowBottleMsgTextUI();
    std::string className() const override { return "FlowBottleMsgTextUI"; }

    void setUIText(std::string_view txt);
    void clearUIText();
    const platform::TextField& textField() const { return *text_; }

private:
    std::shared_ptr<platform::TextField> text_;
};

}  // namespace zado::ui::lobby
