/*
 * Draws the backdrop rectangle in the constructor, sized and filled by client type, and lets
 * setSize replace it later.
 */
#include "zado/ui/shell/TransparentShelterUI.h"

#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {
namespace {

constexpr uint32_t kBlack = 0x000000;

}  // namespace

TransparentShelterUI::TransparentShelterUI() {
    using util::ApplicationConst;
    using util::ZadoGameConst;
    const double height = ZadoGameConst::SCREEN_USE_HEIGHT;
    if (ApplicationConst::CLIENTTYPE == "mobile") {
        // On mobile an "ipad" screen is covered at its real width; other screen types get the used
        // width, as android does.
        const double width = ZadoGameConst::SCREEN_TYPE == "ipad" ? ZadoGameConst::SCREEN_REAL_WIDTH
                                                                  : ZadoGameConst::SCREEN_USE_WIDTH;
        setSize(width, height);
    } else if (ApplicationConst::CLIENTTYPE == "android") {
        setSize(ZadoGameConst::SCREEN_USE_WIDTH, height);
    } else {
        // Other client types show no backdrop, yet a dialog must stay modal there: an
        // invisible rectangle still takes the touches.
        graphics().beginFill(kBlack, 0);
        graphics().drawRect(0, 0, ZadoGameConst::SCREEN_USE_WIDTH, height);
        graphics().endFill();
    }
    // Set on the view and not in the fill, so a redraw by setSize keeps it; the invisible fill
    // stays invisible, 0 * 0.7 being 0.
    setAlpha(kAlpha);
}

void TransparentShelterUI::setSize(double width, double height) {
    graphics().clear();
    graphics().beginFill(kBlack);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

}  // namespace zado::ui::shell
