#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/Bytes.h"
#include "platform/voice/AmfWriter.h"

namespace platform {

// Where an RTMP URL leads: the host and port to dial, and the application (everything after
// the host, instance included) with the URL the server is told it was reached by.
struct RtmpAddress {
    static constexpr int kDefaultPort = 1935;

    std::string host;
    int port = kDefaultPort;
    std::string app;
    std::string tcUrl;

    // Only "rtmp://host[:port]/app..." is taken; anything else is absent.
    static std::optional<RtmpAddress> parse(std::string_view url);
};

// The AMF0 bodies of the command messages the client sends. The transaction ids tell the
// server's results apart: the connect is always 1.
class RtmpCommands {
public:
    static constexpr double kConnectTransaction = 1;

    static Bytes connect(const RtmpAddress& address, const std::vector<AmfValue>& arguments);
    static Bytes createStream(double transaction);
    static Bytes publishLive(std::string_view streamName);
    static Bytes play(std::string_view streamName);
    static Bytes closeStream();
    static Bytes deleteStream(double streamId);
    // A call whose result nobody awaits (transaction 0).
    static Bytes call(std::string_view method, const std::vector<AmfValue>& arguments);
    // The user control event that tells the server how much a play stream buffers.
    static Bytes setBufferLength(uint32_t streamId, uint32_t bufferMs);
};

}  // namespace platform
