#pragma once

#include <memory>
#include <string>

#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The update notice: a message and the link line "点击下载新版本" below it. The line is shown
// whatever its target is; a tap opens the target in the system browser only when it is a web
// address, since the service may send a plain instruction instead. It has no close control.
class UpdateMessageSimUI : public platform::Sprite {
public:
    static constexpr const char* kLinkText = "点击下载新版本";
    static constexpr double kWidth = 600;
    static constexpr double kHeight = 260;

    UpdateMessageSimUI();
    std::string className() const override { return "UpdateMessageSimUI"; }

    void setMessage(const std::string& message, const std::string& downloadUrl);
    const std::string& downloadUrl() const { return downloadUrl_; }

private:
    std::shared_ptr<platform::TextField> message_;
    std::shared_ptr<platform::TextField> link_;
    std::string downloadUrl_;
    platform::Subscription linkTap_;
    platform::NoticeReporter notice_{*this, "update", {message_.get(), link_.get()}};
};

}  // namespace zado::ui::shell
