#pragma once

#include <functional>
#include <optional>
#include <string>

#include "zado/main/ShellState.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The service-info request of the login and registration roads ("/web/GetIOSServerInfo.do"):
// it asks the service for the addresses that the host left out.
class ServiceInfoRequest {
public:
    static constexpr std::string_view kPath = "/web/GetIOSServerInfo.do";

    // The addresses a readable reply brought: each one present and not empty, the later of two
    // occurrences winning.
    struct Reply {
        std::optional<std::string> serveUrl;
        std::optional<std::string> requestURL;
        std::optional<std::string> CDNUrl;

        // Writes the addresses the reply brought over the others.
        void applyTo(ShellState& state) const;
    };

    // Whether the service must be asked first: one of the three addresses is empty.
    static bool needed(const ShellState& state);
    // The "register" envelope with the game name, client type and version.
    static web::NamedEnvelope envelope();
    // nullopt when the reply cannot be read.
    static std::optional<Reply> read(const std::string& body);
    // Posts the request to serveUrl; onReply gets the read reply (nullopt when unreadable),
    // onFailure runs when no reply came.
    static void send(web::WebRequestPoster& poster, const std::string& serveUrl,
                     std::function<void(const std::optional<Reply>&)> onReply,
                     std::function<void()> onFailure);
};

}  // namespace zado::main
