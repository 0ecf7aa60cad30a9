#pragma once

#include "platform/art/SymbolRecipe.h"
#include "platform/display/DisplayObject.h"

#include <memory>

namespace platform {

// Builds a new view of a symbol from its recipe: every call gives new display objects.
class SymbolViewBuilder {
public:
    static std::shared_ptr<DisplayObject> build(const SymbolRecipe& recipe);
    // A clear stand-in for a name the library does not hold.
    static std::shared_ptr<DisplayObject> placeholder(const std::string& name);
};

}  // namespace platform
