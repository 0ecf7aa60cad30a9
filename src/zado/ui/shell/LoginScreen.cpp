#include "zado/ui/shell/LoginScreen.h"

#include <algorithm>

#include "platform/art/ArtLibrary.h"
#include "zado/res/ScaleBack.h"
#include "zado/res/ScreenVariantRule.h"
#include "zado/ui/shell/LoginTextFieldMaker.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

using platform::ArtLibrary;
using util::ZadoGameConst;

namespace {

std::shared_ptr<platform::MovieClip> makeFlashLight() {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create("FlashLightMC"));
    if (clip == nullptr) {
        clip = std::make_shared<platform::MovieClip>();
    }
    clip->setName("flashLightMC");
    clip->gotoAndStop(1);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return clip;
}

void centreAt(platform::DisplayObject& view, double centreX, double centreY) {
    view.setPosition(centreX - view.width() / 2, centreY - view.height() / 2);
}

// The generic picture is a scene of its own size; like the launcher's root on the screen, it is
// stretched to the design screen on each axis apart, so the login fills the window.
void fillDesignScreen(platform::DisplayObject& view) {
    const double width = view.width();
    const double height = view.height();
    if (width > 0 && height > 0) {
        view.setScale(ZadoGameConst::SCREEN_USE_WIDTH / width,
                      ZadoGameConst::SCREEN_USE_HEIGHT / height);
    }
}

}  // namespace

LoginScreen::LoginScreen(bool scaleBackBackground)
    : background_(ArtLibrary::create(
          util::ApplicationConst::GAMETYPE == "Zado" ? "LoginInBG" : "LoginInKillerBG")),
      flashLightMC_(makeFlashLight()),
      loginBtn_(ArtLibrary::create("LoginBtn")),
      registerBtn_(ArtLibrary::create("RegisterBtn")),
      updatePassBtn_(ArtLibrary::create("UpdatePassBtn")),
      savePassToggle_(std::make_shared<SavePassToggle>()) {
    setName("loginInUI");
    background_->setName("loginBackground");
    background_->setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(background_.get())) {
        container->setMouseChildren(false);
    }
    // A device variant is drawn in device pixels and fills the design once scaled back.
    if (scaleBackBackground && res::ScreenVariantRule::scalesBack(ZadoGameConst::SCREEN_TYPE)) {
        res::ScaleBack::apply(*background_, ZadoGameConst::SCREEN_TYPE, ZadoGameConst::SIZE_X_IOS,
                              ZadoGameConst::SIZE_Y_IOS);
    } else {
        fillDesignScreen(*background_);
    }
    addChild(background_);
    flashLightMC_->setScale(background_->width() / std::max(1.0, flashLightMC_->width()),
                            background_->height() / std::max(1.0, flashLightMC_->height()));
    addChild(flashLightMC_);

    loginBtn_->setName("loginBtn");
    registerBtn_->setName("registerBtn");
    updatePassBtn_->setName("updatePassBtn");
    const platform::Rectangle login = areaOfBackground(0.30, 0.86, 0, 0);
    const platform::Rectangle reg = areaOfBackground(0.70, 0.86, 0, 0);
    centreAt(*loginBtn_, login.x, login.y);
    centreAt(*registerBtn_, reg.x, reg.y);
    addChild(loginBtn_);
    addChild(registerBtn_);
    const platform::Rectangle toggle = areaOfBackground(0.36, 0.68, 0, 0);
    savePassToggle_->setPosition(toggle.x, toggle.y);
    addChild(savePassToggle_);

    loginTap_ = loginBtn_->onTap([this] { onLoginTapped(); });
    registerTap_ = registerBtn_->onTap([this] { dispatchEvent(kRegisterEvent); });
    updatePassTap_ = updatePassBtn_->onTap([this] { dispatchEvent(kUpdatePassEvent); });
    toggleOn_ = savePassToggle_->addEventListener(
        SavePassToggle::kTurnedOnEvent, [this] { dispatchEvent(SavePassToggle::kTurnedOnEvent); });
    toggleOff_ = savePassToggle_->addEventListener(SavePassToggle::kTurnedOffEvent, [this] {
        dispatchEvent(SavePassToggle::kTurnedOffEvent);
    });
}

platform::Rectangle LoginScreen::areaOfBackground(double left, double top, double width,
                                                  double height) const {
    const double shownWidth = background_->width();
    const double shownHeight = background_->height();
    return {left * shownWidth, top * shownHeight, width * shownWidth, height * shownHeight};
}

std::shared_ptr<platform::TextField> LoginScreen::addLoginField(const std::string& name,
                                                                bool password, bool input,
                                                                std::size_t maxChars) {
    const platform::Rectangle area = areaOfBackground(0.36, password ? 0.57 : 0.45, 0.44, 0.08);
    // A field holds one line: a background stretched to the screen stretches where the box
    // stands, not the line's height.
    const double lineHeight = area.height / std::max(1.0, background_->scaleY());
    auto field = addChild(
        LoginTextFieldMaker::make({name, area.width, lineHeight, input, password, maxChars}));
    field->setPosition(area.x, area.y + (area.height - lineHeight) / 2);
    return field;
}

void LoginScreen::playFlashLightMC() {
    flashLightMC_->gotoAndPlay(1);
}

void LoginScreen::stopFlashLightMC() {
    flashLightMC_->gotoAndStop(1);
}

}  // namespace zado::ui::shell
