#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::tablechat {

// The gift animation player of a seat overlay. Until the animation player exists it keeps the
// request it was given in place of playing it, so a seat can be asked what it would show.
class LoaderPresentUI : public platform::Sprite {
public:
    // The gift animations' file format.
    static constexpr const char* kExtension = ".gif";

    std::string className() const override { return "LoaderPresentUI"; }

    // Drops the current animation and takes the new one.
    void showPresent(const std::string& url, const std::string& afterPlayOption,
                     const std::string& storeName);
    void removePresent();

    const std::string& url() const { return url_; }
    const std::string& afterPlayOption() const { return afterPlayOption_; }
    const std::string& storeName() const { return storeName_; }

private:
    std::string url_;
    std::string afterPlayOption_;
    std::string storeName_;
};

}  // namespace zado::ui::tablechat
