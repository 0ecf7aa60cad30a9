#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "zado/ui/community/FamilyArt.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::community {

// How a community screen stands on the design screen: its 480 x 320 layout is shown 1.5 times
// larger across the 720-wide design screen, centred on its height. The lobby's own controls
// stay beside the layout, above and below it, so a dim cover over the rest of the design
// screen takes their taps for as long as the screen is shown.
class CommunityFrame {
public:
    static constexpr double kScale = 1.5;
    static constexpr double kTop =
        (util::ZadoGameConst::SCREEN_USE_HEIGHT - FamilyArt::kDesignHeight * kScale) / 2;
    static constexpr double kCoverAlpha = 0.5;
    static constexpr const char* kCoverName = "communityCover";

    // Scales and places the screen's root and lays the cover beneath everything it holds; call
    // it before the root gets its first child. Gives the cover.
    static std::shared_ptr<platform::DisplayObject> fit(platform::Sprite& root);
    // Places a view drawn for the whole design screen (a prompt) inside the root so that it
    // covers the design screen once more.
    static void spanDesignScreen(platform::DisplayObject& view);
};

}  // namespace zado::ui::community
