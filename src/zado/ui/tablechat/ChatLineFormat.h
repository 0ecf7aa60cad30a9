#pragma once

#include <string>
#include <string_view>

namespace zado::ui::tablechat {

// The table's own chat lines: judge and system texts coloured by the phrases they contain, the
// check and zado results, and the banners of the team logs.
class ChatLineFormat {
public:
    static constexpr std::string_view kChaShaColor = "#05cd2a";
    static constexpr std::string_view kDefaultColor = "#af3131";

    // The colour of the first phrase of the table that the text contains, "#af3131" for none.
    static std::string_view judgeColor(std::string_view text);
    // One paragraph of one run of size "+1" in that colour, the text as it comes.
    static std::string judgeLine(std::string_view text);
    static std::string chaShaLine(std::string_view text);
    static std::string line(std::string_view color, std::string_view text);
    // The table log's banner of the voice or the text variant.
    static std::string tableBanner(bool voice);
    // The two-line header and the role line of the table's kind (version 3: ids 38 to 49).
    static std::string teamBanner(int tableId);
};

}  // namespace zado::ui::tablechat
