#pragma once

#include <optional>
#include <string>

#include "zado/web/NamedEnvelope.h"

namespace zado::main {

// The account registration of the web service ("/web/member/SaveRegisterUserIOS.do"), sent by
// the registration form and by the scripted channel utilities when they create a game account.
class RegistrationRequest {
public:
    static constexpr std::string_view kPath = "/web/member/SaveRegisterUserIOS.do";
    static constexpr std::string_view kSuccess = "success";

    struct Account {
        std::string userName;
        std::string passWord;
        std::string sex;
        std::string email;
        std::string realName;
        std::string cardNum;
    };

    static web::NamedEnvelope envelope(const Account& account);
    // The reply's "loginSuccess" code; nullopt when the reply cannot be read.
    static std::optional<std::string> replyCode(const std::string& body);
};

}  // namespace zado::main
