/*
 * Shows the grade title that belongs to a score, in white.
 */
#include "zado/ui/lobby/LobbyGradeUI.h"

#include "zado/util/GradeCount.h"

namespace zado::ui::lobby {

LobbyGradeUI::LobbyGradeUI() : LobbyCounterUI({160, 44, kWhite, false}) {}

void LobbyGradeUI::setGrade(double score) {
    showText(util::GradeCount::getGradeName(score));
}

}  // namespace zado::ui::lobby
