#include "zado/main/ServiceInfoRequest.h"

#include <utility>

#include "zado/util/ApplicationConst.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace zado::main {

void ServiceInfoRequest::Reply::applyTo(ShellState& state) const {
    if (serveUrl) {
        state.serveUrl = *serveUrl;
    }
    if (requestURL) {
        state.requestURL = *requestURL;
    }
    if (CDNUrl) {
        state.CDNUrl = *CDNUrl;
    }
}

bool ServiceInfoRequest::needed(const ShellState& state) {
    return state.serveUrl.empty() || state.CDNUrl.empty() || state.requestURL.empty();
}

web::NamedEnvelope ServiceInfoRequest::envelope() {
    using util::ApplicationConst;
    web::NamedEnvelope envelope("register");
    envelope.text("gameName", ApplicationConst::GAMENAME)
        .text("clientType", ApplicationConst::CLIENTTYPE)
        .text("gameVersion", ApplicationConst::GAMEVERSION);
    return envelope;
}

std::optional<ServiceInfoRequest::Reply> ServiceInfoRequest::read(const std::string& body) {
    const web::WebReply reply(body);
    if (!reply.isReadable()) {
        return std::nullopt;
    }
    // The row walk skips empty elements, so an address given empty keeps the old one.
    web::ReplyFields fields{"serveUrl", "requestURL", "CDNUrl"};
    web::ReplyWalk::rowWalk(reply, fields);
    return Reply{fields.get("serveUrl"), fields.get("requestURL"), fields.get("CDNUrl")};
}

void ServiceInfoRequest::send(web::WebRequestPoster& poster, const std::string& serveUrl,
                              std::function<void(const std::optional<Reply>&)> onReply,
                              std::function<void()> onFailure) {
    poster.post(
        serveUrl, kPath, envelope(),
        [onReply = std::move(onReply)](const std::string& body) { onReply(read(body)); },
        std::move(onFailure));
}

}  // namespace zado::main
