#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// A log of HTML chat lines in a fixed box, kept scrolled to the newest line. Each append lays
// out only the new line's paragraph.
class ChatContentText : public platform::Sprite {
public:
    static constexpr double kBaseSize = 26;

    ChatContentText();

    // Appends one line and scrolls to it.
    void setChatText(std::string_view html);
    void setTextWidthAndHeight(double width, double height);
    std::string htmlText() const { return field_->htmlText(); }
    std::string text() const { return field_->text(); }
    const platform::TextField& field() const { return *field_; }

    // Replaces every line by the banner.
    void showBanner(std::string_view html);

private:
    void scrollToNewest();

    std::shared_ptr<platform::TextField> field_ = std::make_shared<platform::TextField>();
};

}  // namespace zado::ui::tablechat
