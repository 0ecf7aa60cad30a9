#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/shell/FigureView.h"

namespace zado::ui::shell {

// The first-figure screen: a large preview in a starter suit drawn at random, arrows that
// step hair, eyes, nose, mouth and ears through their five looks, on the mobile client a tab
// that switches the body model, and the submit button, whose tap the owner handles.
class RegisterFigureUI : public platform::Sprite {
public:
    static constexpr std::array<int, 19> kMaleStarterSuits = {
        3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    static constexpr std::array<int, 9> kFemaleStarterSuits = {1, 3, 7, 8, 10, 13, 14, 18, 20};

    // The preview is the figure widget that its owner built for the screen.
    RegisterFigureUI(std::shared_ptr<entity::UserEntity> record,
                     std::shared_ptr<FigureView> preview);
    std::string className() const override { return "RegisterFigureUI"; }

    const std::shared_ptr<platform::DisplayObject>& getSubmitBtn() const { return submitBtn_; }
    const std::shared_ptr<FigureView>& preview() const { return renWuUI_; }
    // The tab that switches the body model; none outside the mobile client.
    const std::shared_ptr<platform::DisplayObject>& sexTab() const { return sexTab_; }

private:
    using Step = void (entity::UserEntity::*)();
    void addArrow(const std::string& name, bool right, double x, double y, Step step);
    void drawPreview();
    void clickSexTab();

    std::shared_ptr<entity::UserEntity> record_;
    std::shared_ptr<platform::DisplayObject> submitBtn_;
    std::shared_ptr<FigureView> renWuUI_;
    std::shared_ptr<platform::DisplayObject> sexTab_;
    int maleStarter_ = 0;
    int femaleStarter_ = 0;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::shell
