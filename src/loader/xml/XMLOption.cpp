/*
 * Sends the two web service requests and turns their reply bodies into typed results. Each send
 * method posts through the shared poster_ and wraps the caller's handler in a lambda that runs the
 * matching static reader on the body first. The readers and the body builder keep no state, so
 * they work without a connection.
 */
#include "loader/xml/XMLOption.h"

#include "common/util/ApplicationConst.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

namespace loader::xml {

void XMLOption::sendServiceInfoRequest(const std::string& serveUrl, ServiceInfoHandler onReply,
                                       IoErrorHandler onIoError) {
    poster_.postBody(
        serveUrl, kServiceInfoPath, serviceInfoBody(),
        [onReply = std::move(onReply)](const std::string& body) { onReply(readServiceInfo(body)); },
        std::move(onIoError));
}

void XMLOption::sendGetCurrentProgramVersionXmlToServer(const std::string& serveUrl,
                                                        VersionHandler onComplete,
                                                        IoErrorHandler onIoError) {
    poster_.postBody(
        serveUrl, kVersionPath, "",
        [onComplete = std::move(onComplete)](const std::string& body) {
            onComplete(readVersion(body));
        },
        std::move(onIoError));
}

// The values come from the application constants and go in under the envelope name "register".
std::string XMLOption::serviceInfoBody() {
    using Common = ::common::util::ApplicationConst;
    zado::web::NamedEnvelope envelope("register");
    envelope.text("gameName", Common::GAMENAME)
        .text("clientType", Common::CLIENTTYPE)
        .text("gameVersion", Common::GAMEVERSION);
    return envelope.body();
}

std::optional<XMLOption::ServiceInfo> XMLOption::readServiceInfo(const std::string& body) {
    const zado::web::WebReply reply(body);
    if (!reply.isReadable()) {
        return std::nullopt;
    }
    // The names listed here are the ones the walk looks for, so a name asked of get below must
    // also stand in this list.
    zado::web::ReplyFields fields{"serveUrl", "CDNUrl", "requestURL"};
    zado::web::ReplyWalk::rowWalk(reply, fields);
    return ServiceInfo{fields.get("serveUrl"), fields.get("CDNUrl"), fields.get("requestURL")};
}

// Looks two levels down: below the root any child counts as a row, whatever its name, and within
// it just the gameFile elements are read. If several carry a fileName or fileVersion, the last one
// in document order wins.
event::GetCurrentProgramVersionCompleteEvent XMLOption::readVersion(const std::string& body) {
    event::GetCurrentProgramVersionCompleteEvent event;
    const zado::web::WebReply reply(body);
    for (const auto& row : reply.root().children()) {
        for (const auto& gameFile : row.children()) {
            if (gameFile.name() != "gameFile" || !gameFile.hasChildren()) {
                continue;
            }
            for (const auto& field : gameFile.children()) {
                // An element without content is skipped, so it does not overwrite a value found
                // earlier.
                if (!field.isElement() || !field.hasChildren()) {
                    continue;
                }
                const std::string value = zado::web::WebReply::getNodeValue(field);
                if (field.name() == "fileName") {
                    event.setFileName(value);
                } else if (field.name() == "fileVersion") {
                    event.setFileVersion(value);
                }
            }
        }
    }
    return event;
}

}  // namespace loader::xml
