#pragma once

#include <string>
#include <string_view>

namespace zado::util {

// Standing from a player's counts: the grade (1 to 35) and its title from the net score (wins
// minus losses), the games played and the win, loss and escape rates as whole percentages.
class GradeCount {
public:
    static constexpr int MIN_GRADE = 1;
    static constexpr int MAX_GRADE = 35;

    // 1 plus the number of grade bounds at or below the score; a score that is no number
    // reaches no bound.
    static int getGrade(double score);
    // The title of that grade; the empty text for a score that is no number.
    static std::string getGradeName(double score);

    // The three counts, each a decimal text (a text that is no number counts 0), summed.
    static int countGameNumber(std::string_view win, std::string_view lose,
                               std::string_view escapeNum);
    // Rates: part x 100 / games truncated toward zero, followed by "%"; "0%" with no games.
    static std::string countWinning(std::string_view win, std::string_view lose,
                                    std::string_view escapeNum);
    static std::string countLosing(std::string_view win, std::string_view lose,
                                   std::string_view escapeNum);
    static std::string countEscapening(std::string_view win, std::string_view lose,
                                       std::string_view escapeNum);

private:
    static std::string rate(std::string_view part, std::string_view win, std::string_view lose,
                            std::string_view escapeNum);
};

}  // namespace zado::util
