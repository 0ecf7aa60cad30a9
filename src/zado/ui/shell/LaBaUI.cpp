#include "zado/ui/shell/LaBaUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {

LaBaUI::LaBaUI(platform::EventLoop& loop)
    : loop_(loop),
      messageText_(DialogParts::lineText(0xFFF95D, 24, platform::TextAlign::Left, 645, 34)) {
    messageText_->setName("messageText");
    messageText_->setVisible(false);
    messageText_->setMouseEnabled(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(messageText_);
}

void LaBaUI::setLaBaMessage(std::string_view text) {
    close();
    messageText_->setText(text);
    timer_ = loop_.callLater(kStayMs, [this] { close(); });
    dispatchEvent(kAddEvent);
}

void LaBaUI::setWidth(double width, bool shown) {
    if (shown) {
        messageText_->setWidth(width);
    }
    messageText_->setVisible(shown);
    notice_.refresh();
}

void LaBaUI::hideMessageText() {
    messageText_->setVisible(false);
    notice_.refresh();
}

void LaBaUI::close() {
    timer_.reset();
    DialogParts::detach(*this);
}

}  // namespace zado::ui::shell
