#pragma once

#include <string>
#include <string_view>

namespace zado::ui::tablechat {

// The simple HTML that the table's text fields show: coloured pieces in one paragraph. The
// text goes in as given; escaping it is the caller's choice.
class HtmlLine {
public:
    // A font element with its size, then its colour; an empty size leaves the field's size.
    static std::string font(std::string_view color, std::string_view size, std::string_view text);
    static std::string paragraph(std::string_view inner);
};

}  // namespace zado::ui::tablechat
