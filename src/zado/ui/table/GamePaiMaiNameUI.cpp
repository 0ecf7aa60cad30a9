/*
 * Gives the base class the same colour, size and alignment that GamePane.cpp gives its queue line.
 */
#include "zado/ui/table/GamePaiMaiNameUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::table {

GamePaiMaiNameUI::GamePaiMaiNameUI()
    : StatusTextUI(shell::DialogParts::format(0x13B5BA, 26, platform::TextAlign::Left), 346, 34) {}

}  // namespace zado::ui::table
