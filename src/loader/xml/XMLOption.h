#pragma once

#include <functional>
#include <optional>
#include <string>

#include "loader/event/GetCurrentProgramVersionCompleteEvent.h"
#include "platform/http/HttpClient.h"
#include "zado/web/WebRequestPoster.h"

namespace loader::xml {

// The launcher's two requests of the web service: the service addresses and the newest
// module's version.
class XMLOption {
public:
    static constexpr std::string_view kServiceInfoPath = "/web/GetIOSServerInfo.do";
    static constexpr std::string_view kVersionPath = "/web/GetZadoGameAndriodVersion.do";

    // The addresses a service-info reply gave; an absent one leaves the launcher's as it is.
    struct ServiceInfo {
        std::optional<std::string> serveUrl;
        std::optional<std::string> cdnUrl;
        std::optional<std::string> requestURL;
    };
    using ServiceInfoHandler = std::function<void(const std::optional<ServiceInfo>&)>;
    using VersionHandler = std::function<void(const event::GetCurrentProgramVersionCompleteEvent&)>;
    using IoErrorHandler = std::function<void()>;

    explicit XMLOption(platform::HttpClient& http) : poster_(http) {}

    // The reply handler gets nullopt for a reply that cannot be read.
    void sendServiceInfoRequest(const std::string& serveUrl, ServiceInfoHandler onReply,
                                IoErrorHandler onIoError);
    // An unreadable reply completes with two empty texts.
    void sendGetCurrentProgramVersionXmlToServer(const std::string& serveUrl,
                                                 VersionHandler onComplete,
                                                 IoErrorHandler onIoError);

    static std::string serviceInfoBody();
    static std::optional<ServiceInfo> readServiceInfo(const std::string& body);
    static event::GetCurrentProgramVersionCompleteEvent readVersion(const std::string& body);

private:
    zado::web::WebRequestPoster poster_;
};

}  // namespace loader::xml
