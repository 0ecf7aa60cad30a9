#include "zado/main/RegistrationRequest.h"

#include "zado/web/WebReply.h"

namespace zado::main {

web::NamedEnvelope RegistrationRequest::envelope(const Account& account) {
    web::NamedEnvelope envelope("register");
    envelope.text("userName", account.userName)
        .text("passWord", account.passWord)
        .text("sex", account.sex)
        .text("email", account.email)
        .text("realName", account.realName)
        .text("cardNum", account.cardNum);
    return envelope;
}

std::optional<std::string> RegistrationRequest::replyCode(const std::string& body) {
    const web::WebReply reply(body);
    if (!reply.isReadable()) {
        return std::nullopt;
    }
    return reply.attribute("loginSuccess").value_or("");
}

}  // namespace zado::main
