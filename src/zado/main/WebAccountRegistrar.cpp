/*
 * Posts a registration and reports its outcome through exactly one of two callbacks per reply or
 * failure: created on the success code, refused with a prompt otherwise.
 */
#include "zado/main/WebAccountRegistrar.h"

#include <utility>

#include "zado/main/AccountRegistration.h"
#include "zado/main/RegistrationRequest.h"
#include "zado/roles/ShellFeedback.h"

namespace zado::main {

void WebAccountRegistrar::registerAccount(const std::string& serveUrl, const Account& account,
                                          Created onCreated, Refused onRefused) {
    // An Account supplies just the name, password and sex; the request's other three fields go out
    // empty.
    const RegistrationRequest::Account request{
        account.userName, account.passWord, account.sex, "", "", ""};
    // onRefused is copied, not moved, because the reply and failure handlers both need it.
    poster_.post(
        serveUrl, RegistrationRequest::kPath, RegistrationRequest::envelope(request),
        [onCreated = std::move(onCreated), onRefused](const std::string& body) {
            const auto code = RegistrationRequest::replyCode(body);
            if (code == RegistrationRequest::kSuccess) {
                onCreated();
                return;
            }
            // A reply without a code and a code without a prompt of its own both end in
            // kRefusedText.
            const auto prompt = code ? AccountRegistration::refusalPrompt(*code) : std::nullopt;
            onRefused(prompt.value_or(kRefusedText));
        },
        [onRefused] { onRefused(roles::ShellFeedback::kNetworkFailureText); });
}

}  // namespace zado::main
