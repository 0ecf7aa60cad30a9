#pragma once

#include <functional>
#include <string>

namespace zado::res {

// Ties the art library's choosers to the game's screen type, e.g.
// SymbolLibrary::install([] { return ZadoGameConst::SCREEN_TYPE; });
class SymbolLibrary {
public:
    static void install(std::function<std::string()> screenType);
};

}  // namespace zado::res
