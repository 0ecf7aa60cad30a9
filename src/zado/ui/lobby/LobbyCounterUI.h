#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::lobby {

// What the lobby's single-line counters share: one centred text field at the view's origin,
// starting empty, whose text each setter replaces as plain text.
class LobbyCounterUI : public platform::Sprite {
public:
    struct Style {
        double width;
        double height;
        uint32_t color;
        bool selectable;
        const char* font = platform::TextFormat::kDefaultFont;
    };
    static constexpr double kTextSize = 34;
    static constexpr uint32_t kYellow = 0xFEE900;
    static constexpr uint32_t kWhite = 0xFFFFFF;

    explicit LobbyCounterUI(const Style& style);

    std::string text() const { return field_->text(); }
    const platform::TextField& field() const { return *field_; }

    // A number as the counters show it: plain decimal, no grouping, no fraction for a whole
    // number; what is not a finite number shows as 0.
    static std::string numberText(double number);

protected:
    void showText(std::string_view text) { field_->setText(text); }
    // Only the field's box changes; the text keeps its size.
    void setFieldWidth(double width) { field_->setWidth(width); }

private:
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::lobby
