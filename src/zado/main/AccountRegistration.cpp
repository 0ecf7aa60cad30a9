#include "zado/main/AccountRegistration.h"

#include <map>

#include "platform/log/Log.h"
#include "zado/main/RegistrationCheck.h"
#include "zado/main/RegistrationRequest.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/Edition.h"
#include "zado/util/StringUtil.h"

namespace zado::main {
namespace {

using ui::shell::LoginInRegisterAndriodUI;

constexpr const char* kRegistered = "注册成功，点击登录进入游戏。";

}  // namespace

AccountRegistration::AccountRegistration(ShellState& state, web::WebRequestPoster& poster,
                                         roles::ShellDialogs& dialogs,
                                         roles::ShellNavigation& navigation,
                                         roles::ChannelHooks& channelHooks)
    : state_(state),
      poster_(poster),
      dialogs_(dialogs),
      navigation_(navigation),
      channelHooks_(channelHooks) {}

std::optional<std::string> AccountRegistration::refusalPrompt(std::string_view code) {
    static const std::map<std::string_view, std::string_view> kPrompts = {
        {"eNoName", "账号不能为空"},
        {"eErroName", "账号中不能有非法字符"},
        {"eUnuseableName", "抱歉，该账号不可用！"},
        {"eNoPassWord", "密码不能为空"},
        {"eHaveName", "账号已经存在！"},
        {"eFastRegister", "您注册账户的频率过快!"},
    };
    const auto found = kPrompts.find(code);
    if (found == kPrompts.end()) {
        return std::nullopt;
    }
    return std::string(found->second);
}

void AccountRegistration::clickRegisterBtn() {
    if (!form_) {
        form_ = std::make_shared<LoginInRegisterAndriodUI>(util::ApplicationConst::CLIENTTYPE ==
                                                           "mobile");
        ui::shell::DialogParts::centreOnDesignArea(*form_);
        zhuceListener_ = form_->addEventListener(LoginInRegisterAndriodUI::kClickZhuceBtnEvent,
                                                 [this] { clickZhuceBtn(); });
        closeListener_ = form_->addEventListener(LoginInRegisterAndriodUI::kCloseBtnEvent,
                                                 [this] { closeBtnEvent(); });
    }
    dialogs_.showBackdrop();
    navigation_.addOnTop(form_);
}

void AccountRegistration::closeBtnEvent() {
    if (form_) {
        navigation_.removeFromDisplay(*form_);
    }
    dialogs_.removeBackdrop();
}

bool AccountRegistration::checksubmit() {
    if (!form_) {
        return false;
    }
    const RegistrationCheck::Input input{form_->getUserName(), form_->getPasswd(),
                                         form_->getPasswdCheck(), form_->getRealName(),
                                         form_->getCardNum()};
    ShellState& state = state_;
    state.userName = util::StringUtil::trim(input.userName);
    state.passWord = input.passWord;
    const auto broken =
        RegistrationCheck::firstBrokenRule(input, util::ApplicationConst::CLIENTTYPE);
    if (broken) {
        dialogs_.setMessage(*broken);
        return false;
    }
    return true;
}

void AccountRegistration::clickZhuceBtn() {
    if (!checksubmit()) {
        return;
    }
    if (ServiceInfoRequest::needed(state_)) {
        getServerInfoRegister();
    } else {
        registerAccount();
    }
}

void AccountRegistration::getServerInfoRegister() {
    ServiceInfoRequest::send(
        poster_, state_.serveUrl,
        [this](const std::optional<ServiceInfoRequest::Reply>& reply) {
            getServerInfoRegisterComplete(reply);
        },
        [this] { getServerInfoError(); });
}

void AccountRegistration::getServerInfoRegisterComplete(
    const std::optional<ServiceInfoRequest::Reply>& reply) {
    if (!reply) {
        ZADO_LOG(Debug, "registration: the service-info reply is unreadable; nothing sent");
        return;
    }
    reply->applyTo(state_);
    if (reply->serveUrl) {
        channelHooks_.serviceUrlChanged(*reply->serveUrl);
    }
    registerAccount();
}

void AccountRegistration::getServerInfoError() {
    dialogs_.showNetworkFailure();
    state_.clearGuards();
}

void AccountRegistration::registerAccount() {
    const RegistrationRequest::Account account{util::StringUtil::trim(form_->getUserName()),
                                               form_->getPasswd(),
                                               form_->getSex(),
                                               form_->getEmail(),
                                               form_->getRealName(),
                                               form_->getCardNum()};
    poster_.post(
        state_.serveUrl, RegistrationRequest::kPath, RegistrationRequest::envelope(account),
        [this](const std::string& body) { registerGameServerComplete(body); },
        [this] { registerGameServerError(); });
}

void AccountRegistration::registerGameServerComplete(const std::string& body) {
    const auto code = RegistrationRequest::replyCode(body);
    if (!code) {
        dialogs_.setMessage(roles::ShellFeedback::kUnreadableReplyText);
        return;
    }
    if (*code == RegistrationRequest::kSuccess) {
        registrationSucceeded();
    } else if (const auto prompt = refusalPrompt(*code)) {
        dialogs_.setMessage(*prompt);
    } else {
        ZADO_LOG(Debug, "registration: reply code \"" << *code << "\" ignored");
    }
}

void AccountRegistration::registerGameServerError() {
    dialogs_.setMessage(roles::ShellFeedback::kNetworkFailureText);
    state_.submitToWeb = false;
}

void AccountRegistration::registrationSucceeded() {
    if (util::Edition::current().remembersAccount) {
        navigation_.fillLoginScreen(form_->getUserName(), form_->getPasswd());
    }
    form_->clearAll();
    closeBtnEvent();
    dialogs_.setMessage(kRegistered);
}

}  // namespace zado::main
