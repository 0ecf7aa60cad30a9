#pragma once

#include <string>

namespace zado::main {

// The servers of one room, from the per-room configuration of the web login.
struct RoomServers {
    std::string gameMediaProjectName;
    std::string gameMediaUrl;
    std::string gameWebUrl;
    std::string gameSocketIp;
    std::string gameSocketPort;
    std::string socketCrossPolicyFileIp;
    std::string socketCrossPolicyFilePort;
};

}  // namespace zado::main
