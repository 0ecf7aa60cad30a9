#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/SavePassToggle.h"

namespace zado::ui::shell {

// What the login screens of the own-account editions share: the background chosen by the game
// type, the light animation, the login and register buttons, the remember toggle and the
// change-password button, which is built but never placed. The screen raises "ClickLoginBtn",
// "ClickRegisterBtn", "ClickUpdatePassBtn", "ClickSavePassEvent" and "ClickSavePassSelEvent".
class LoginScreen : public platform::Sprite {
public:
    static constexpr const char* kLoginEvent = "ClickLoginBtn";
    static constexpr const char* kRegisterEvent = "ClickRegisterBtn";
    static constexpr const char* kUpdatePassEvent = "ClickUpdatePassBtn";

    virtual void setUserName(const std::string& name) = 0;
    virtual void setPasswd(const std::string& passwd) = 0;
    virtual std::string getUserName() const = 0;
    virtual std::string getPasswd() const = 0;

    void clickSavePassBtn() { savePassToggle_->clickSavePassBtn(); }
    void clickSavePassSelBtn() { savePassToggle_->clickSavePassSelBtn(); }
    void ShowSavePassBtn() { savePassToggle_->ShowSavePassBtn(); }
    void ShowSavePassSelBtn() { savePassToggle_->ShowSavePassSelBtn(); }
    bool isSavePassShownOn() const { return savePassToggle_->isOn(); }

    void playFlashLightMC();
    void stopFlashLightMC();
    const std::shared_ptr<platform::MovieClip>& flashLightMC() const { return flashLightMC_; }
    const std::shared_ptr<platform::DisplayObject>& updatePassBtn() const { return updatePassBtn_; }

protected:
    // scaleBackBackground: the mobile path's screen shows its background at device pixels.
    explicit LoginScreen(bool scaleBackBackground);

    // Adds the name field (password false) or the password field (masked) over the input box
    // of the background.
    std::shared_ptr<platform::TextField> addLoginField(const std::string& name, bool password,
                                                       bool input, std::size_t maxChars);
    // The login button was tapped; the screen decides whether that is a login request.
    virtual void onLoginTapped() { dispatchEvent(kLoginEvent); }

private:
    // A box of the background, given as fractions of its shown size, in screen coordinates.
    platform::Rectangle areaOfBackground(double left, double top, double width,
                                         double height) const;

    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::MovieClip> flashLightMC_;
    std::shared_ptr<platform::DisplayObject> loginBtn_;
    std::shared_ptr<platform::DisplayObject> registerBtn_;
    std::shared_ptr<platform::DisplayObject> updatePassBtn_;
    std::shared_ptr<SavePassToggle> savePassToggle_;
    platform::Subscription loginTap_;
    platform::Subscription registerTap_;
    platform::Subscription updatePassTap_;
    platform::Subscription toggleOn_;
    platform::Subscription toggleOff_;
};

}  // namespace zado::ui::shell
