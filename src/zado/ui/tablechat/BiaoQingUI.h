#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/LoaderMoFaUI.h"

namespace zado::ui::tablechat {

// The emote layer of a seat tile: one emote at a time, which raises "BiaoQingOver" on the
// layer once when it has ended, at its last frame or by failing (the tile then shows the figure
// again). An emote cleared before its end reports nothing.
class BiaoQingUI : public platform::Sprite {
public:
    static inline const std::string BIAO_QING_OVER = LoaderMoFaUI::BIAO_QING_OVER;

    explicit BiaoQingUI(platform::EventLoop& loop);
    std::string className() const override { return "BiaoQingUI"; }

    void playBiaoQing(const std::string& address, const std::string& storeName);
    void removeAllBiaoQing();
    const LoaderMoFaUI& loader() const { return *loader_; }

private:
    std::shared_ptr<LoaderMoFaUI> loader_;
    platform::Subscription relay_;
};

}  // namespace zado::ui::tablechat
