#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::tablechat {

// The emote player of a seat tile. Until the animation player exists it keeps the emote it was
// asked to play and never reaches the end ("BiaoQingOver"), as an emote whose animation never
// arrives.
class BiaoQingUI : public platform::Sprite {
public:
    static constexpr const char* BIAO_QING_OVER = "BiaoQingOver";
    // The emote animations' file format.
    static constexpr const char* kExtension = ".gif";

    std::string className() const override { return "BiaoQingUI"; }

    void playBiaoQing(const std::string& url, const std::string& storeName);
    void removeAllBiaoQing();

    const std::string& url() const { return url_; }
    const std::string& storeName() const { return storeName_; }

private:
    std::string url_;
    std::string storeName_;
};

}  // namespace zado::ui::tablechat
