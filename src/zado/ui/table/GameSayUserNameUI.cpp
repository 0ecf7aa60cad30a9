/*
 * Shows a name through StatusTextUI, passing on the first argument alone and ignoring the second.
 */
#include "zado/ui/table/GameSayUserNameUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::table {

GameSayUserNameUI::GameSayUserNameUI()
    : StatusTextUI(shell::DialogParts::format(0xFFFFFF, 24, platform::TextAlign::Left), 140, 32) {}

void GameSayUserNameUI::setUIText(const std::string& name, const std::string&) {
    StatusTextUI::setUIText(name);
}

}  // namespace zado::ui::table
