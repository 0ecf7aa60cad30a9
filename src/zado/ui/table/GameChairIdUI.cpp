/*
 * Sets up the seat number's text field as a centred white label filling its fixed size.
 */
#include "zado/ui/table/GameChairIdUI.h"

#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {

GameChairIdUI::GameChairIdUI() {
    TableViews::whiteLabel(*text_, 24, kWidth, kHeight, platform::TextAlign::Center);
    addChild(text_);
}

}  // namespace zado::ui::table
