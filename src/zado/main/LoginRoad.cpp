#include "zado/main/LoginRoad.h"

#include "platform/log/Log.h"
#include "zado/main/GameConfigReader.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/Edition.h"
#include "zado/util/SaveData.h"
#include "zado/util/StringUtil.h"
#include "zado/web/WebReply.h"

namespace zado::main {

using util::ApplicationConst;
using util::SaveData;

namespace {
constexpr const char* kSubmittingText = "正在提交数据";
constexpr const char* kNoNameText = "请输入账号";
constexpr const char* kNoPasswordText = "请输入密码";
constexpr const char* kLockedText = "账号已被锁定!";
constexpr const char* kWrongPasswordText = "账号或密码错误!";
}  // namespace

LoginRoad::LoginRoad(ShellState& state, web::WebRequestPoster& poster,
                     roles::ShellFeedback& feedback, Hooks hooks)
    : state_(state), poster_(poster), feedback_(feedback), hooks_(std::move(hooks)) {}

void LoginRoad::clickLoginBtn(const std::string& name, const std::string& password) {
    feedback_.setSysMessage(roles::ShellFeedback::kConnectingText);
    state_.userName = util::StringUtil::trim(name);
    state_.passWord = password;
    if (ServiceInfoRequest::needed(state_)) {
        getServerInfoLogin();
    } else {
        startLogin();
    }
}

void LoginRoad::getServerInfoLogin() {
    ServiceInfoRequest::send(
        poster_, state_.serveUrl,
        [this](const std::optional<ServiceInfoRequest::Reply>& reply) {
            getServerInfoLoginComplete(reply);
        },
        [this] { loginGameServerError(); });
}

void LoginRoad::getServerInfoLoginComplete(const std::optional<ServiceInfoRequest::Reply>& reply) {
    if (!reply) {
        ZADO_LOG(Debug, "service info: unreadable reply");
        loginGameServerError();
        return;
    }
    reply->applyTo(state_);
    if (reply->serveUrl && hooks_.serveUrlChanged) {
        hooks_.serveUrlChanged(*reply->serveUrl);
    }
    if (hooks_.channelChecksUser && hooks_.channelChecksUser()) {
        return;
    }
    login();
}

void LoginRoad::startLogin() {
    if (state_.loginClick != 0) {
        return;
    }
    state_.loginClick = 1;
    login();
}

void LoginRoad::login() {
    if (state_.submitToWeb) {
        feedback_.setMessage(kSubmittingText);
        state_.loginClick = 0;
        return;
    }
    if (state_.userName.empty()) {
        refuse(kNoNameText);
        return;
    }
    if (state_.passWord.empty()) {
        refuse(kNoPasswordText);
        return;
    }
    state_.submitToWeb = true;
    poster_.post(
        state_.serveUrl, kCheckUserPath,
        web::NamedEnvelope("login")
            .text("userName", state_.userName)
            .text("passWord", state_.passWord)
            .text("gameName", ApplicationConst::GAMENAME)
            .text("clientType", ApplicationConst::CLIENTTYPE)
            .text("gameVersion", ApplicationConst::GAMEVERSION),
        [this](const std::string& reply) { loginGameServerComplete(reply); },
        [this] { loginGameServerError(); });
}

void LoginRoad::refuse(const std::string& text) {
    feedback_.showFailure(text);
    state_.loginClick = 0;
}

void LoginRoad::loginGameServerComplete(const std::string& replyText) {
    const web::WebReply reply(replyText);
    if (!reply.isReadable()) {
        feedback_.showFailure(roles::ShellFeedback::kUnreadableReplyText);
        state_.clearGuards();
        return;
    }
    const bool accepted = reply.attribute("loginSuccess") == "true" && reply.root().hasChildren();
    if (!accepted) {
        refuse(reply.attribute("lockuser") == "true" ? kLockedText : kWrongPasswordText);
        state_.submitToWeb = false;
        return;
    }
    if (reply.attribute("downVersion") != ApplicationConst::GAMEVERSION) {
        const std::string downUrl = reply.attribute("downUrl").value_or("");
        const bool hasLink = !downUrl.empty() && util::Edition::current().offersDownloadLink;
        if (hooks_.updateMessage) {
            hooks_.updateMessage(kVersionTooOldText, hasLink ? downUrl : kNoDownloadAddressText);
        }
        feedback_.removeSysMessage();
        state_.clearGuards();
        return;
    }
    state_.registerfigure = reply.attribute("registerFigure").value_or("");
    SaveData::saveUserName(state_.userName);
    rememberPassword();
    SaveData::saveJiZhuMiMa(state_.saveMiMa ? "1" : "0");
    state_.gameConfigUtil = util::GameConfigUtil(GameConfigReader::read(reply));
    state_.userEntity()->setUrl(state_.serveUrl);
    state_.userEntity()->setUsername(state_.userName);
    state_.loginClick = 0;
    if (hooks_.loginAccepted) {
        hooks_.loginAccepted();
    }
}

void LoginRoad::rememberPassword() {
    const bool stored = SaveData::savePassword(state_.saveMiMa ? state_.passWord : "");
    if (state_.saveMiMa && !stored && !toldPasswordNotKept_) {
        toldPasswordNotKept_ = true;
        feedback_.setMessage(kPasswordNotKeptText);
    }
}

void LoginRoad::loginGameServerError() {
    feedback_.showNetworkFailure();
    state_.clearGuards();
}

}  // namespace zado::main
