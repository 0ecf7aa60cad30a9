#pragma once

#include <string>
#include <string_view>

namespace zado::res {

// The names of the symbol families that screens pick by a number or a code. Each gives the
// empty text where the family has no member, and the screen then shows nothing.
class SymbolNames {
public:
    // Seat 0 to 15 shows "ChairNum1Pic" to "ChairNum16Pic".
    static std::string chairNumber(int seatIndex);
    // "0" to "9" give the digit glyphs, "-1" the separator glyph.
    static std::string timerGlyph(std::string_view text);
    // One to four lines have a bubble each; five and more share the fifth.
    static std::string chatBubble(int lineCount);
    // The badge of a grade: star 1-5, moon 6-10, sun 11-15, bright sun 16-20, taiji 21-25,
    // diamond 26-30, crown above 30.
    static std::string gradeIcon(int grade);
    // The own role icon for a role card "0" to "4".
    static std::string roleIcon(std::string_view roleCard);
    // The seat tile's animated role icon for a role card "0" to "4".
    static std::string roleIconClip(std::string_view roleCard);
};

}  // namespace zado::res
