#pragma once

#include "common/channelhost/GameAccountRegistrar.h"
#include "platform/http/HttpClient.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The registration request of the web service, for the scripted channel SDKs that create a game
// account: the reply code "success" creates it, any other code or no reply refuses it with the
// registration form's prompt.
class WebAccountRegistrar final : public ::common::channelhost::GameAccountRegistrar {
public:
    static constexpr const char* kRefusedText = "账号创建失败";

    explicit WebAccountRegistrar(platform::HttpClient& http) : poster_(http) {}

    void registerAccount(const std::string& serveUrl, const Account& account, Created onCreated,
                         Refused onRefused) override;

private:
    // Its own: destroying the registrar drops the registrations under way.
    web::WebRequestPoster poster_;
};

}  // namespace zado::main
