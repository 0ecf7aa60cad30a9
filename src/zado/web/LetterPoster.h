#pragma once

#include <string>
#include <string_view>

#include "zado/web/LetterEnvelope.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::web {

// Posts the family and forum requests: each operation goes to the service address followed by
// "/web/ZadoGame/", the operation's name and ".do", as one POST of its letter with the content
// type "text/xml". A failed transfer is logged by the poster and answered by nobody; the
// screens show nothing for it. Bodies are never logged: they carry the account password.
class LetterPoster {
public:
    static constexpr std::string_view kPathHead = "/web/ZadoGame/";
    static constexpr std::string_view kPathTail = ".do";

    explicit LetterPoster(WebRequestPoster& poster) : poster_(poster) {}

    static std::string pathOf(std::string_view operation);

    void post(std::string_view serviceUrl, std::string_view operation, const LetterEnvelope& letter,
              WebRequestPoster::ReplyHandler onReply,
              WebRequestPoster::FailureHandler onFailure = {});

private:
    WebRequestPoster& poster_;
};

}  // namespace zado::web
