#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::shell {

// The system message: a one-line busy text over a dimmed screen. It stays until it is
// removed, and while it is shown its backdrop blocks the screen.
class SystemInfomationForm : public platform::Sprite {
public:
    static constexpr const char* kAddEvent = "AddSystemInfomationForm";

    SystemInfomationForm();
    std::string className() const override { return "SystemInfomationForm"; }

    // Sets the plain text and raises "AddSystemInfomationForm", on which the owner puts the
    // form on top.
    void setMessageText(std::string_view text);
    // Detaches the form when it is shown; otherwise nothing.
    void removeSystemInfomationForm();

private:
    std::shared_ptr<TransparentShelterUI> shelter_ = std::make_shared<TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> messageText_;
    std::optional<platform::NoticeReporter> notice_;
};

}  // namespace zado::ui::shell
