#pragma once

#include <functional>
#include <optional>
#include <string>

#include "zado/main/ServiceInfoRequest.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The road from a login tap to an accepted web login: the service-info request when an
// address is missing, the guards against a second attempt, the web login and every outcome.
class LoginRoad {
public:
    static constexpr const char* kCheckUserPath = "/web/CheckUser.do";
    static constexpr const char* kVersionTooOldText = "客户端版本过低，无法正常登陆游戏!";
    static constexpr const char* kNoDownloadAddressText = "请下载最新安装包";
    // Said once a run, when the remember switch is on but no keyring keeps the password.
    static constexpr const char* kPasswordNotKeptText =
        "本机没有可用的密码钥匙环，密码不会被记住，下次登录请重新输入。";

    struct Hooks {
        // The web login was accepted; the after-login sync starts.
        std::function<void()> loginAccepted;
        // The service runs a newer client: the update notice with its message and link.
        std::function<void(const std::string& message, const std::string& link)> updateMessage;
        // The service-info reply gave a new service address (the channel editions pass it on).
        std::function<void(const std::string& serveUrl)> serveUrlChanged;
        // After the service-info reply: true when the edition's channel utility takes the
        // login over from here; otherwise the web login is sent at once.
        std::function<bool()> channelChecksUser;
    };

    LoginRoad(ShellState& state, web::WebRequestPoster& poster, roles::ShellFeedback& feedback,
              Hooks hooks);

    // A login tap with what the screen's fields hold.
    void clickLoginBtn(const std::string& name, const std::string& password);
    void getServerInfoLogin();
    void startLogin();
    void login();

    void loginGameServerComplete(const std::string& replyText);
    void loginGameServerError();

private:
    void getServerInfoLoginComplete(const std::optional<ServiceInfoRequest::Reply>& reply);
    void refuse(const std::string& text);
    // Stores the password as the remember switch says; tells the player when it cannot.
    void rememberPassword();

    ShellState& state_;
    web::WebRequestPoster& poster_;
    roles::ShellFeedback& feedback_;
    Hooks hooks_;
    bool toldPasswordNotKept_ = false;
};

}  // namespace zado::main
