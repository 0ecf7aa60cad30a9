#pragma once

#include <memory>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::main {

// The entry object's share of the shared dialogs: it builds its own backdrop, the prompt, the
// ask form and the system message, centres and registers them, and puts each dialog on top of
// the entry object's children when the dialog asks to be shown, so the one shown last lies
// over the rest. The loudspeaker line joins at the first lobby start and is shown only while
// the lobby controller is a child of the entry object.
class ShellDialogHost {
public:
    ShellDialogHost(platform::DisplayObjectContainer& entry, platform::EventLoop& loop);
    ShellDialogHost(const ShellDialogHost&) = delete;
    ShellDialogHost& operator=(const ShellDialogHost&) = delete;

    // At each lobby start: builds and registers the loudspeaker line when none exists yet.
    void startLaBa();
    // The lobby controller whose presence lets the loudspeaker line show.
    void setLobbyController(std::weak_ptr<const platform::DisplayObject> lobby) {
        lobby_ = std::move(lobby);
    }

    void setMessage(std::string_view text) { prompt_->setMessage(text); }
    void setSysMessage(std::string_view text) { systemMessage_->setMessageText(text); }
    void removeSysMessage() { systemMessage_->removeSystemInfomationForm(); }
    // Hides the line's text and detaches it when it is a child of the entry object.
    void removeXiaoLaBaUI();
    // Detaches the entry object's own backdrop when it is shown.
    void removeTransparentShelterUI();

    void addMessageSimUI() { entry_.addChild(prompt_); }
    void addSystemInfomationForm() { entry_.addChild(systemMessage_); }
    void addXiaoLaBaUI();

    const std::shared_ptr<ui::shell::TransparentShelterUI>& shelter() const { return shelter_; }
    const std::shared_ptr<ui::shell::MessageSimUI>& prompt() const { return prompt_; }
    const std::shared_ptr<ui::shell::CommonAskForm>& askForm() const { return askForm_; }
    const std::shared_ptr<ui::shell::SystemInfomationForm>& systemMessage() const {
        return systemMessage_;
    }
    const std::shared_ptr<ui::shell::LaBaUI>& laBa() const { return laBa_; }

    static constexpr double kLaBaX = 10;
    static constexpr double kLaBaY = 10;

private:
    bool lobbyIsShown() const;

    platform::DisplayObjectContainer& entry_;
    platform::EventLoop& loop_;
    std::shared_ptr<ui::shell::TransparentShelterUI> shelter_;
    std::shared_ptr<ui::shell::MessageSimUI> prompt_;
    std::shared_ptr<ui::shell::CommonAskForm> askForm_;
    std::shared_ptr<ui::shell::SystemInfomationForm> systemMessage_;
    std::shared_ptr<ui::shell::LaBaUI> laBa_;
    std::weak_ptr<const platform::DisplayObject> lobby_;
    platform::Subscription promptShown_;
    platform::Subscription systemMessageShown_;
    platform::Subscription laBaShown_;
};

}  // namespace zado::main
