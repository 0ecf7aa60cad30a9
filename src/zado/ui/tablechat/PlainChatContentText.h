#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/display/ParsedHtml.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// A table chat log in one plain text field, kept scrolled to the newest line. It keeps at
// most 49 display lines above its window: the oldest wrapped lines go first, and what remains
// keeps its colours.
class PlainChatContentText : public platform::Sprite {
public:
    static constexpr double kDefaultWidth = 690;
    static constexpr double kDefaultHeight = 670;
    static constexpr double kFontSize = 26;
    static constexpr double kLeading = 2;
    static constexpr std::size_t kMostHiddenLines = 49;

    PlainChatContentText();

    // Appends one line of markup.
    void setChatText(std::string_view html) { setChatText(platform::ParsedHtml(html)); }
    void setChatText(const platform::ParsedHtml& html);
    void setTextWidthAndHeight(double width, double height);

    const platform::TextField& field() const { return *field_; }

protected:
    void replaceAll(std::string_view html);

private:
    void resetFormat();

    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::tablechat
