#pragma once

#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/LoadPictureUI.h"

namespace zado::ui::shop {

// A shop dialog's big picture, cached like the cells' pictures: shown at its own size, or at
// the size asked for with setSize.
class LoaderBigImageUI : public shell::LoadPictureUI {
public:
    static constexpr double kNoSize = -1;

    explicit LoaderBigImageUI(platform::EventLoop& loop);
    std::string className() const override { return "LoaderBigImageUI"; }

    void setSize(double imgWidth, double imgHeight);
    void showBigImage(const std::string& url, const std::string& resouceName) {
        showPicture(url, resouceName);
    }

private:
    void onPictureShown() override;

    double imgWidth_ = kNoSize;
    double imgHeight_ = kNoSize;
};

}  // namespace zado::ui::shop
