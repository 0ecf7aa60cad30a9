#pragma once

#include <string>

#include "zado/ui/tablechat/OnceAnimationUI.h"

namespace zado::ui::tablechat {

// The emote player of a seat tile: one emote at a time, which raises "BiaoQingOver" on itself
// when it has reached its last frame (the tile then shows the figure again).
class BiaoQingUI : public OnceAnimationUI {
public:
    static inline const std::string BIAO_QING_OVER = "BiaoQingOver";

    std::string className() const override { return "BiaoQingUI"; }

    void playBiaoQing(const std::string& address, const std::string& storeName);
    // Also stops reporting the end of the emote.
    void removeAllBiaoQing() { clear(); }
};

}  // namespace zado::ui::tablechat
