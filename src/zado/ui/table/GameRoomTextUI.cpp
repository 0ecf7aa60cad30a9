/*
 * Sets up a wrapping caption on the field of StatusTextUI, whose size and width can be changed
 * later.
 */
#include "zado/ui/table/GameRoomTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::table {

GameRoomTextUI::GameRoomTextUI()
    : StatusTextUI(shell::DialogParts::format(0xFFFFFF, 24, platform::TextAlign::Center), 240, 34) {
    field().setMultiline(true);
    field().setWordWrap(true);
}

void GameRoomTextUI::setTextSize(int size, int width) {
    // Changes a copy of the current format, so colour and alignment stay.
    platform::TextFormat format = field().defaultTextFormat();
    format.size = size;
    field().setDefaultTextFormat(format);
    field().setWidth(width);
}

}  // namespace zado::ui::table
