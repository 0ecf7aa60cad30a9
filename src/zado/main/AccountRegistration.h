#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/Subscription.h"
#include "zado/main/ServiceInfoRequest.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellDialogs.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/ui/shell/LoginInRegisterAndriodUI.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The registration road of the own-account editions: the form over the login screen, its
// checks, the service-info request when an address is missing, the registration request and
// its outcome. Registration never logs in; a success fills the login screen instead.
class AccountRegistration {
public:
    AccountRegistration(ShellState& state, web::WebRequestPoster& poster,
                        roles::ShellDialogs& dialogs, roles::ShellNavigation& navigation,
                        roles::ChannelHooks& channelHooks);

    // Opens the form (made on the first opening) above the shell's backdrop.
    void clickRegisterBtn();
    // Takes the form and then the backdrop away.
    void closeBtnEvent();
    // The form's register button: checks, then the requests.
    void clickZhuceBtn();
    // Runs the checks, leaving the trimmed name and the password in the login road; true when
    // all pass, else the first broken rule's prompt is shown.
    bool checksubmit();

    // The prompt for a refused registration's code; nullopt for "success" and unknown codes.
    static std::optional<std::string> refusalPrompt(std::string_view code);

    // The form, absent until the first opening.
    const std::shared_ptr<ui::shell::LoginInRegisterAndriodUI>& form() const { return form_; }

private:
    void getServerInfoRegister();
    void getServerInfoRegisterComplete(const std::optional<ServiceInfoRequest::Reply>& reply);
    // No reply to a service-info request: prompt, system message taken away, guards cleared.
    void getServerInfoError();
    void registerAccount();
    void registerGameServerComplete(const std::string& body);
    void registerGameServerError();
    void registrationSucceeded();

    ShellState& state_;
    web::WebRequestPoster& poster_;
    roles::ShellDialogs& dialogs_;
    roles::ShellNavigation& navigation_;
    roles::ChannelHooks& channelHooks_;
    std::shared_ptr<ui::shell::LoginInRegisterAndriodUI> form_;
    platform::Subscription zhuceListener_;
    platform::Subscription closeListener_;
};

}  // namespace zado::main
