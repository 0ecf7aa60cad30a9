#pragma once

#include <memory>
#include <string_view>

#include "loader/res/LoaderPicture.h"
#include "loader/ui/LoaderProgressUI.h"
#include "loader/ui/LoaderTextField.h"
#include "platform/display/Sprite.h"

namespace loader::ui {

// The launcher's only screen: its background, one message line and the progress bar.
class LoaderPane : public platform::Sprite {
public:
    static constexpr double kBackgroundX = 94;
    static constexpr double kBackgroundY = 412;
    static constexpr double kBarBelowTop = 364;
    static constexpr double kMessageBelowTop = 407;
    static constexpr double kMessageWidth = 430;
    static constexpr double kMessageHeight = 50;

    LoaderPane();
    std::string className() const override { return "LoaderPane"; }

    void setLoaderMessageText(std::string_view text) { message_->setValue(text); }
    void setLoaderProgressText(std::string_view text) { progress_->setLoaderProgressText(text); }
    void showLoadProgress(double fraction) { progress_->showLoadProgress(fraction); }

    const LoaderTextField& messageText() const { return *message_; }
    const LoaderProgressUI& progress() const { return *progress_; }

private:
    std::shared_ptr<res::LoaderPicture> background_;
    std::shared_ptr<LoaderTextField> message_;
    std::shared_ptr<LoaderProgressUI> progress_;
};

}  // namespace loader::ui
