#include "zado/ui/shell/MessageSimUI.h"

#include <exception>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/sound/EffectSounds.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {

MessageSimUI::MessageSimUI(platform::EventLoop& loop)
    : loop_(loop), background_(platform::ArtLibrary::create("MessageSimBG")) {
    DialogParts::addOnBackdrop(*this, shelter_, background_);
    messageText_ = DialogParts::wrappedText(
        DialogParts::format(0xFEE900, 26, platform::TextAlign::Center), *background_);
    messageText_->setName("messageText");
    addChild(messageText_);
    notice_.emplace(*this, "prompt", std::vector<const platform::TextField*>{messageText_.get()});
    tap_ = onTap([this] { close(); });
}

void MessageSimUI::setMessage(std::string_view text) {
    try {
        close();
        messageText_->setText(text);
        DialogParts::centreVertically(*messageText_, messageText_->height(), *background_);
        timer_ = loop_.callLater(kStayMs, [this] { close(); });
        sound::EffectSounds::playPrompt();
        dispatchEvent(kAddEvent);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "prompt: " << error.what());
    }
}

void MessageSimUI::close() {
    timer_.reset();
    DialogParts::detach(*this);
}

}  // namespace zado::ui::shell
