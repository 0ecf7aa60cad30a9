#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/util/Edition.h"

namespace zado::ui::shell {

// The login screen of the channel editions: the background, the light animation and the
// edition's login buttons; no name or password field, no remember toggle, no register button.
class OstrelLoginUI : public platform::Sprite {
public:
    static constexpr const char* kTryToOstrelUserLoginEvent = "TryToOstrelUserLoginEvent";
    static constexpr const char* kTryToKiboUserLoginEvent = "TryToKiboUserLoginEvent";
    static constexpr const char* kTryToSornaUserLoginEvent = "TryToSornaUserLoginEvent";
    // The Sorna button stands this far below the Kibo button's bottom edge.
    static constexpr double kPalvexButtonGap = 50;

    // gameType chooses the background.
    OstrelLoginUI(const std::string& gameType, util::Edition::LoginButtons buttons);
    std::string className() const override { return "OstrelLoginUI"; }

    void playFlashLightMC();
    void stopFlashLightMC();

private:
    void addLoginButton(std::shared_ptr<platform::DisplayObject> button, std::string name, double y,
                        const char* event);

    std::shared_ptr<platform::MovieClip> flashLight_;
    std::vector<platform::Subscription> buttonTaps_;
};

}  // namespace zado::ui::shell
