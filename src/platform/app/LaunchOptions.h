#pragma once

#include <optional>
#include <string>

#include "platform/log/Log.h"

namespace platform {

enum class ClockKind { Real, Manual };

// What the command line asked of one run of the client. Values the player did not give stay
// empty, so the shell can tell "not given" (use its own setting) from an empty text.
struct LaunchOptions {
    bool headless = false;
    bool driver = false;
    ClockKind clock = ClockKind::Real;
    std::optional<std::string> serviceUrl;
    // What a launcher hands in beside the service address: with both addresses and the tag
    // the login needs no service-info request.
    std::optional<std::string> cdnUrl;
    std::optional<std::string> requestTag;
    std::optional<std::string> gameVersion;
    std::optional<std::string> edition;
    std::optional<std::string> clientType;
    std::optional<std::string> gameType;
    std::optional<std::string> dataDirectory;
    LogLevel logLevel = LogLevel::Warning;
};

}  // namespace platform
