#include "zado/main/ShellDialogHost.h"

#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::main {

using common::PublicCommonUICollection;
using ui::shell::DialogParts;

ShellDialogHost::ShellDialogHost(platform::DisplayObjectContainer& entry, platform::EventLoop& loop)
    : entry_(entry),
      loop_(loop),
      shelter_(std::make_shared<ui::shell::TransparentShelterUI>()),
      prompt_(std::make_shared<ui::shell::MessageSimUI>(loop)),
      askForm_(std::make_shared<ui::shell::CommonAskForm>(loop)),
      systemMessage_(std::make_shared<ui::shell::SystemInfomationForm>()) {
    prompt_->setName("prompt");
    askForm_->setName("askForm");
    systemMessage_->setName("systemMessage");
    DialogParts::centreOnDesignArea(*prompt_);
    DialogParts::centreOnDesignArea(*askForm_);
    DialogParts::centreOnDesignArea(*systemMessage_);
    PublicCommonUICollection::setCommonPromptUI(prompt_);
    PublicCommonUICollection::setCommonAskForm(askForm_);
    PublicCommonUICollection::setCommonSysMessageUI(systemMessage_);
    promptShown_ = prompt_->addEventListener(ui::shell::MessageSimUI::kAddEvent,
                                             [this] { addMessageSimUI(); });
    systemMessageShown_ = systemMessage_->addEventListener(
        ui::shell::SystemInfomationForm::kAddEvent, [this] { addSystemInfomationForm(); });
}

void ShellDialogHost::startLaBa() {
    if (laBa_) {
        return;
    }
    laBa_ = std::make_shared<ui::shell::LaBaUI>(loop_);
    laBa_->setName("laBa");
    laBa_->setPosition(kLaBaX, kLaBaY);
    laBaShown_ = laBa_->addEventListener(ui::shell::LaBaUI::kAddEvent, [this] { addXiaoLaBaUI(); });
    PublicCommonUICollection::setCommonLaBaUI(laBa_);
}

void ShellDialogHost::addXiaoLaBaUI() {
    if (laBa_ && lobbyIsShown()) {
        entry_.addChild(laBa_);
    }
}

void ShellDialogHost::removeXiaoLaBaUI() {
    if (laBa_ && laBa_->parent() == &entry_) {
        PublicCommonUICollection::hideLaBaMessageText();
        entry_.removeChild(laBa_.get());
    }
}

void ShellDialogHost::removeTransparentShelterUI() {
    DialogParts::detach(*shelter_);
}

bool ShellDialogHost::lobbyIsShown() const {
    const auto lobby = lobby_.lock();
    return lobby && lobby->parent() == &entry_;
}

}  // namespace zado::main
