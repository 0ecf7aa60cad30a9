#include "zado/ui/shell/NamedSymbol.h"

#include "platform/art/ArtLibrary.h"

namespace zado::ui::shell {

std::shared_ptr<platform::DisplayObject> NamedSymbol::place(
    platform::DisplayObjectContainer& parent, const std::string& symbol, double x, double y) {
    auto view = platform::ArtLibrary::create(symbol);
    view->setName(symbol);
    view->setPosition(x, y);
    return parent.addChild(view);
}

}  // namespace zado::ui::shell
