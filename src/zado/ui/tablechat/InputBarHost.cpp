/*
 * Catches the input bar's events and raises them again from the panel that owns the bar.
 */
#include "zado/ui/tablechat/InputBarHost.h"

#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {

InputBarHost::InputBarHost() : inputBar_(std::make_shared<InputTextBtnUI>()) {}

void InputBarHost::hostInputBar(double y, std::string_view quickChatEvent) {
    inputBar_->setY(y);
    // Copied into a member because the handler below runs later, when the caller's view may have
    // ended.
    quickChatEvent_ = quickChatEvent;
    quickChat_ = inputBar_->addEventListener(InputTextBtnUI::kShowQuickChatUIEvent,
                                             [this] { dispatchEvent(quickChatEvent_); });
    if (util::ApplicationConst::CLIENTTYPE != "mobile") {
        barTap_ = inputBar_->addEventListener(InputTextBtnUI::kClickTextBtnEvent, [this] {
            removeInputTextBtn();
            dispatchEvent(kShowTableChatUIEvent);
        });
    }
    showInputTextBtn();
}

void InputBarHost::showInputTextBtn() {
    // Taking the bar off first lets a repeated call end with it on once, as the last child.
    removeInputTextBtn();
    addChild(inputBar_);
}

void InputBarHost::removeInputTextBtn() {
    if (inputBar_->parent() == this) {
        removeChild(inputBar_.get());
    }
}

}  // namespace zado::ui::tablechat
