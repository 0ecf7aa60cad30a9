/*
 * Builds a backdrop, a background picture and a text line near its lower edge, then announces each
 * new text by an event.
 */
#include "zado/ui/shell/SystemInfomationForm.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {
namespace {

constexpr double kTextHeight = 40;
constexpr double kBottomMargin = 20;

}  // namespace

SystemInfomationForm::SystemInfomationForm()
    : background_(platform::ArtLibrary::create("SystemMessageBGPic")) {
    DialogParts::addOnBackdrop(*this, shelter_, background_);
    messageText_ = DialogParts::lineText(0x6BFFFA, 30, platform::TextAlign::Center,
                                         background_->width(), kTextHeight);
    messageText_->setName("messageText");
    // With a background at y 100 and 300 high, the text starts at 100 + 300 - 40 - 20 = 340 and
    // ends 20 above the lower edge.
    messageText_->setPosition(
        background_->x(), background_->y() + background_->height() - kTextHeight - kBottomMargin);
    addChild(messageText_);
    // Built here and not in the initializer list because it takes the raw pointer of messageText_,
    // which must exist first.
    notice_.emplace(*this, "system", std::vector<const platform::TextField*>{messageText_.get()});
}

void SystemInfomationForm::setMessageText(std::string_view text) {
    messageText_->setText(text);
    notice_->refresh();
    dispatchEvent(kAddEvent);
}

void SystemInfomationForm::removeSystemInfomationForm() {
    DialogParts::detach(*this);
}

}  // namespace zado::ui::shell
