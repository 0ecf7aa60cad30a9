/*
 * Builds a log line as one paragraph, wrapping the non-empty pieces, in the order given, in font
 * tags of a common size; the single-colour form delegates to the list form, so empty text yields
 * an empty paragraph.
 */
#include "zado/userplayer/ChatLineHtml.h"

namespace zado::userplayer {

std::string ChatLineHtml::build(std::string_view size, const std::vector<Piece>& pieces) {
    std::string html = "<p>";
    for (const Piece& piece : pieces) {
        if (piece.text.empty()) {
            continue;
        }
        html += "<font size=\"";
        html += size;
        html += "\" color=\"";
        html += piece.colour;
        html += "\">";
        html += piece.text;
        html += "</font>";
    }
    html += "</p>";
    return html;
}

std::string ChatLineHtml::build(std::string_view size, std::string_view colour,
                                std::string_view text) {
    return build(size, {{colour, text}});
}

}  // namespace zado::userplayer
