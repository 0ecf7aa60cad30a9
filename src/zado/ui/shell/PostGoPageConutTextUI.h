#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::shell {

// The go-to-page overlay: a dimmed screen with a field for up to four digits and a go button.
// A tap on the dimmed area raises "ClosePostGoPageCountUI"; the owner removes the overlay,
// listens for taps on the go button and checks the typed page itself.
class PostGoPageConutTextUI : public platform::Sprite {
public:
    static constexpr const char* kCloseEvent = "ClosePostGoPageCountUI";

    PostGoPageConutTextUI();
    std::string className() const override { return "PostGoPageConutTextUI"; }

    // Not limited by the typing rules.
    void setValue(std::string_view text) { inputText_->setText(text); }
    std::string getValue() const { return inputText_->text(); }
    const std::shared_ptr<ThreeStatusWithNoteCommonBtnUI>& getGoButtonPic() const {
        return goButtonPic_;
    }

private:
    std::shared_ptr<TransparentShelterUI> shelter_ = std::make_shared<TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> inputText_ = std::make_shared<platform::TextField>();
    std::shared_ptr<ThreeStatusWithNoteCommonBtnUI> goButtonPic_;
    platform::Subscription shelterTap_;
};

}  // namespace zado::ui::shell
