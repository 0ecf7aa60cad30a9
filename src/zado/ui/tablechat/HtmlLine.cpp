/*
 * Builds chat markup by appending strings, so what font returns can be handed to paragraph as its
 * inner text.
 */
#include "zado/ui/tablechat/HtmlLine.h"

namespace zado::ui::tablechat {

std::string HtmlLine::font(std::string_view color, std::string_view size, std::string_view text) {
    std::string html = "<font";
    // An empty size must drop the whole attribute, not leave it blank.
    if (!size.empty()) {
        html += " size=\"";
        html += size;
        html += '"';
    }
    html += " color=\"";
    html += color;
    html += "\">";
    html += text;
    html += "</font>";
    return html;
}

std::string HtmlLine::paragraph(std::string_view inner) {
    std::string html = "<p>";
    html += inner;
    html += "</p>";
    return html;
}

}  // namespace zado::ui::tablechat
