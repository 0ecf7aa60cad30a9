/*
 * Creates a symbol's view and scales it by what ScaleBack gives for the screen type and picture
 * size at that moment, so a view made earlier keeps its scale.
 */
#include "zado/ui/shell/ShellArt.h"

#include "platform/art/ArtLibrary.h"
#include "zado/res/ScaleBack.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

std::shared_ptr<platform::DisplayObject> ShellArt::createScaledBack(const std::string& name) {
    using util::ZadoGameConst;
    auto view = platform::ArtLibrary::create(name);
    const auto scale = res::ScaleBack::forScreen(
        ZadoGameConst::SCREEN_TYPE, ZadoGameConst::SIZE_X_IOS, ZadoGameConst::SIZE_Y_IOS);
    view->setScale(scale.x, scale.y);
    return view;
}

}  // namespace zado::ui::shell
