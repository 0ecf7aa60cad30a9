#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace loader::res {

// One of the progress screen's pictures: a view holding its bitmap symbol as its only child,
// snapped to pixels where drawn at its own size and never smoothed.
class LoaderPicture : public platform::Sprite {
public:
    static constexpr const char* kLoadBGPicBM = "LoadBGPicBM";
    static constexpr const char* kLoadProgressBGPicBM = "LoadProgressBGPicBM";
    static constexpr const char* kLoadProgressPicBM = "LoadProgressPicBM";

    // The background (LoadBGPic), the bar's background (LoadProgressBGPic), its fill
    // (LoadProgressPic).
    static std::shared_ptr<LoaderPicture> LoadBGPic();
    static std::shared_ptr<LoaderPicture> LoadProgressBGPic();
    static std::shared_ptr<LoaderPicture> LoadProgressPic();

    LoaderPicture(std::string className, const std::string& symbol);
    std::string className() const override { return className_; }

private:
    std::string className_;
};

}  // namespace loader::res
