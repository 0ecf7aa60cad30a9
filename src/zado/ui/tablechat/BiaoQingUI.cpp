/*
 * Forwards the loader's end event as its own, through a subscription that lasts for one emote.
 */
#include "zado/ui/tablechat/BiaoQingUI.h"

namespace zado::ui::tablechat {

BiaoQingUI::BiaoQingUI(platform::EventLoop& loop) : loader_(std::make_shared<LoaderMoFaUI>(loop)) {
    addChild(loader_);
}

void BiaoQingUI::playBiaoQing(const std::string& address, const std::string& storeName) {
    removeAllBiaoQing();
    // Subscribed before showMoFa(), so that an end raised during that call is passed on as well.
    relay_ = loader_->addEventListener(LoaderMoFaUI::BIAO_QING_OVER,
                                       [this] { dispatchEvent(BIAO_QING_OVER); });
    loader_->showMoFa(address, storeName);
}

void BiaoQingUI::removeAllBiaoQing() {
    loader_->removeAllBiaoQing();
    relay_.reset();
}

}  // namespace zado::ui::tablechat
