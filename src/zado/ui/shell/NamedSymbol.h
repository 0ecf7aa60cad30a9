#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace zado::ui::shell {

// A new view of an art symbol, named after the symbol (so that tests and the driver find it by
// name), placed into a parent.
class NamedSymbol {
public:
    static std::shared_ptr<platform::DisplayObject> place(platform::DisplayObjectContainer& parent,
                                                          const std::string& symbol, double x = 0,
                                                          double y = 0);
};

}  // namespace zado::ui::shell
