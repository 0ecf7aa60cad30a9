#pragma once

#include <array>

namespace killrw {

// Items whose pictures are being reworked: while they are, the figure draws the placeholder
// suit in their place. The lists are data kept by the content team, not logic; the suit lists
// hold the entries published so far (the rework lists more of them, up to suit 1444 for the
// male and 1448 for the female body model) and grow by appending ids in ascending order here.
struct SuitSubstitutionIds {
    static constexpr std::array kMaleClothes = {26, 32, 34, 41, 42, 64, 65, 72, 73, 79, 91, 110};
    static constexpr std::array kFemaleClothes = {
        4,  5,  6,  9,  10, 12, 13, 14, 15, 16, 20, 24, 25, 26, 27, 28, 31, 33, 35, 36, 37,  38,
        39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61,  65,
        66, 74, 76, 80, 81, 82, 83, 84, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 100, 101};
    static constexpr std::array kFemaleTrousers = {2, 8};
    static constexpr std::array kMaleSuits = {2, 22, 35, 40, 44, 52, 62, 64, 72, 77, 83, 99};
    static constexpr std::array kFemaleSuits = {0, 2, 4, 5, 9, 11, 15, 16, 17, 19, 21, 22};
};

}  // namespace killrw
