#include "zado/ui/lobby/LobbyScreenMakers.h"

#include "zado/ui/lobby/OverlayStandInUI.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {

LobbyScreenMakers LobbyScreenMakers::withStandIns() {
    LobbyScreenMakers makers;
    makers.shop = [] {
        return OverlayStandInUI::make(util::DefinitionEventName::CLICKSHOPUICLOSEBTN);
    };
    makers.wardrobe = [] {
        return OverlayStandInUI::make(util::DefinitionEventName::CLICKMYFIGUREUICLOSEBTN);
    };
    return makers;
}

}  // namespace zado::ui::lobby
