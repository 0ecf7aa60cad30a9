#include "zado/ui/lobby/DiscoverUI.h"

#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {

DiscoverUI::DiscoverUI() {
    shell::NamedSymbol::place(*this, "DiscoverBGPic");
    selectGameBtn_ = addButton("selectGameBtn", "SelectGameNormalBtnPic", "SelectGamePressedBtnPic",
                               LobbyShell::Events::kSelectGame, selectGameClick_);
    selectGameBtn_->setPosition(kButtonLeft, kButtonTop);
    paiHangBtn_ = addButton("paiHangBtn", "PaiHangBtnNormalPic", "PaiHangBtnPressedPic",
                            LobbyShell::Events::kLeaderboards, paiHangClick_);
    paiHangBtn_->setPosition(selectGameBtn_->x() + selectGameBtn_->width() + kButtonGap,
                             kButtonTop);
}

std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> DiscoverUI::addButton(
    const std::string& name, const std::string& normal, const std::string& pressed,
    const std::string& event, platform::Subscription& click) {
    auto button = shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols(normal, pressed);
    button->setName(name);
    click = button->addEventListener(util::DefinitionEventName::CommonBtnClickEvent,
                                     [this, event] { dispatchEvent(event); });
    addChild(button);
    return button;
}

}  // namespace zado::ui::lobby
