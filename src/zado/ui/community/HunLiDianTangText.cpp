/*
 * Defines the formats of the wedding hall's text views: the page text, the three lines of a couple
 * cell, and the names, count input and cost line of the blessing dialog. A view is built from its
 * format, and the dialog also reads the width back to centre the view, so a size changed here
 * moves the view with it. The blessing count is the one input that is limited in length and
 * characters; the others only display text.
 */
#include "zado/ui/community/HunLiDianTangText.h"

namespace zado::ui::community {

using platform::TextAlign;

// Limits the blessing count to ten characters. The count is passed around as text, so code that
// turns it into a number has to expect up to ten digits, such as 9999999999, which does not fit in
// 32 bits.
constexpr std::size_t kZhuFuInputChars = 10;

const ForumTextUI::Format HunLiDianTangText::kPageCount{
    "HunYinDianTangPageCountTextUI", 80, 20, false, true, TextAlign::Center, 0, FamilyArt::kWhite};
// The user name and the blessing count below share the height of 18 for a single line. They differ
// in width, 80 against 76.
const ForumTextUI::Format HunLiDianTangText::kUserName{"HunYinDianTangInfoCellUserNameTextUI",
                                                       80,
                                                       18,
                                                       false,
                                                       false,
                                                       TextAlign::Center,
                                                       0,
                                                       FamilyArt::kWhite};
const ForumTextUI::Format HunLiDianTangText::kZFCount{"HunYinDianTangInfoCellZFCountTextUI",
                                                      76,
                                                      18,
                                                      false,
                                                      false,
                                                      TextAlign::Center,
                                                      0,
                                                      FamilyArt::kWhite};
// At 38 this is about twice as tall as the other cell texts, and its first flag is true, as it is
// for kQingLvName, the other tall format.
const ForumTextUI::Format HunLiDianTangText::kDate{"HunYinDianTangInfoCellDateTextUI",
                                                   76,
                                                   38,
                                                   true,
                                                   false,
                                                   TextAlign::Center,
                                                   0,
                                                   FamilyArt::kWhite};
// The dialog writes both names into this one view with a line break between them, so the height of
// 34 has to hold two lines.
const ForumTextUI::Format HunLiDianTangText::kQingLvName{"HunYinDianTangSendZhuQingLvNameTextUI",
                                                         200,
                                                         34,
                                                         true,
                                                         false,
                                                         TextAlign::Center,
                                                         0,
                                                         FamilyArt::kWhite};
// The last value restricts typing to digits, so the text read back is either empty or a run of
// digits, with no sign, point or space. It can still start with zeros, as in "007". Left alignment
// and black set this input apart from the centred white texts.
const ForumTextUI::Format HunLiDianTangText::kZhuFuInput{"HunYinDianTangSendZhuFuInputTextUI",
                                                         110,
                                                         20,
                                                         false,
                                                         false,
                                                         TextAlign::Left,
                                                         kZhuFuInputChars,
                                                         FamilyArt::kBlack,
                                                         "0-9"};
// As wide as kQingLvName, so both get the same left edge when the dialog centres them.
const ForumTextUI::Format HunLiDianTangText::kUseJinDou{"HunYinDianTangSendZhuQingUseJinDouTextUI",
                                                        200,
                                                        18,
                                                        false,
                                                        false,
                                                        TextAlign::Center,
                                                        0,
                                                        FamilyArt::kWhite};

}  // namespace zado::ui::community
