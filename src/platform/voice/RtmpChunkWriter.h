#pragma once

#include <cstdint>
#include <span>

#include "platform/bytes/Bytes.h"

namespace platform {

// Cuts the client's messages into chunks of the default chunk size, which the client never
// changes. Every message starts with a full header, so no chunk stream depends on the one
// before.
class RtmpChunkWriter {
public:
    static constexpr std::size_t kChunkSize = 128;

    static void append(Bytes& out, uint32_t chunkStream, uint8_t type, uint32_t streamId,
                       uint32_t timestamp, std::span<const uint8_t> body);
};

}  // namespace platform
