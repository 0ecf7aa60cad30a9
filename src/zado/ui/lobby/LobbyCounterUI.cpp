/*
 * Builds the text field shared by the lobby counters and formats their numbers.
 */
#include "zado/ui/lobby/LobbyCounterUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/util/NumberText.h"

namespace zado::ui::lobby {

LobbyCounterUI::LobbyCounterUI(const Style& style)
    : field_(shell::DialogParts::lineText(style.color, kTextSize, platform::TextAlign::Center,
                                          style.width, style.height)) {
    // This is a copy, so the new font takes effect only when the format is handed back to the
    // field.
    platform::TextFormat format = field_->defaultTextFormat();
    format.font = style.font;
    field_->setDefaultTextFormat(format);
    field_->setSelectable(style.selectable);
    addChild(field_);
}

std::string LobbyCounterUI::numberText(double number) {
    return util::NumberText::plainDecimal(number);
}

}  // namespace zado::ui::lobby
