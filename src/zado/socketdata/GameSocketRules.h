#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zado::socketdata {

// The conventions of the game socket that its owner applies around the messages.
class GameSocketRules {
public:
    // The keep-alive goes out this long after the connection opens and then at this interval.
    static constexpr std::int64_t KEEP_ALIVE_INTERVAL_MS = 60000;
    // Only this request key asks for the preamble; the comparison is exact.
    static constexpr std::string_view PREAMBLE_REQUEST_KEY = "Halvor";
    static constexpr std::string_view LINE_END = "\n";

    // What the client writes first on an open connection, when the request key asks for it.
    static std::optional<std::string> preamble(std::string_view requestKey, std::string_view host,
                                               std::int32_t port);
    // The address that the platform's socket-permission check is pointed at.
    static std::string policyAddress(std::string_view policyHost, std::int32_t policyPort);
    // A built message as it goes on the wire.
    static std::string frame(std::string_view message);
};

}  // namespace zado::socketdata
