#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zado::ui::tablechat {

// The markup that every table chat line shares: one paragraph of font runs, each with a
// relative size and a colour, and nothing between the elements. It escapes nothing: the
// callers escape what players typed before it goes in.
class ChatLineMarkup {
public:
    struct Run {
        std::string_view colour;
        std::string_view text;
    };

    static constexpr std::string_view kSize = "+1";
    // A run shows at most this many characters: far more than a player can type or a judge
    // line holds, few enough that a line sent a megabyte long lays out at once.
    static constexpr std::size_t kMaxRunChars = 500;
    static constexpr std::string_view kTeamSuggestionColour = "#05cd2a";
    // The colour of a judge line of none of the named classes.
    static constexpr std::string_view kOtherJudgeColour = "#af3131";

    // One paragraph of runs of one size, each cut to kMaxRunChars; an empty run adds nothing.
    static std::string paragraph(std::initializer_list<Run> runs, std::string_view size = kSize);
    // A paragraph of one run.
    static std::string paragraph(std::string_view colour, std::string_view text,
                                 std::string_view size = kSize);
    // The colour of a judge or system line: the first phrase class the text holds.
    static std::string_view judgeColour(std::string_view text);
    // A judge or system line: one run in its class colour, the text unchanged.
    static std::string judgeLine(std::string_view text);
    // A team member's proposal of a seat to attack or to check.
    static std::string teamSuggestionLine(std::string_view text);

    // The opening banners of the logs.
    static std::string voiceTableBanner();
    static std::string textTableBanner();
    // The team banner, whose last line gives the role configuration of the table's version.
    static std::string teamBanner(bool version3Table);
};

}  // namespace zado::ui::tablechat
