#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::community {

// The family-list tab. Until the list, the search, creating and applying come to it, it shows
// its background only.
class AllFamilyUI : public platform::Sprite {
public:
    AllFamilyUI();
    std::string className() const override { return "AllFamilyUI"; }
};

}  // namespace zado::ui::community
