#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zado::userplayer {

// One line of a table log: an HTML paragraph of coloured pieces in one size. The pieces are
// placed as given, so the caller escapes what a player wrote before handing it in.
class ChatLineHtml {
public:
    struct Piece {
        std::string_view colour;
        std::string_view text;
    };

    // An empty piece adds nothing.
    static std::string build(std::string_view size, const std::vector<Piece>& pieces);
    // A piece of one colour.
    static std::string build(std::string_view size, std::string_view colour, std::string_view text);
};

}  // namespace zado::userplayer
