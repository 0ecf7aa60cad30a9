#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/Bytes.h"
#include "platform/loop/BackgroundWorker.h"
#include "platform/voice/RtmpChunkReader.h"
#include "platform/voice/TcpDialer.h"

namespace platform {

// One RTMP connection on a non-blocking socket, for a worker that sleeps in poll(): the
// dialling, the handshake, the chunks both ways, and the acknowledgements and pings that keep
// a server content. Nothing here waits; what is to be written waits in a queue of at most
// kMostQueuedBytes, so with the reader's bound a connection holds at most about
// kMostQueuedBytes + RtmpChunkReader's bound + one read of kReadBytes.
class RtmpConnection {
public:
    static constexpr std::size_t kMostQueuedBytes = 256 * 1024;
    // Beyond this much waiting to go out, sound is better dropped than sent late.
    static constexpr std::size_t kBackloggedBytes = 16 * 1024;
    static constexpr std::size_t kReadBytes = 64 * 1024;
    static constexpr uint32_t kControlChunkStream = 2;
    static constexpr uint8_t kUserControl = 4;

    // lookups: where the host's name is looked up.
    RtmpConnection(const std::string& host, int port, BackgroundWorker& lookups);
    ~RtmpConnection();
    RtmpConnection(const RtmpConnection&) = delete;
    RtmpConnection& operator=(const RtmpConnection&) = delete;

    // -1 once the connection broke.
    int fd() const;
    // What to poll the socket for.
    short events() const;
    // Queues a message (until the handshake is over, if need be); false when the connection
    // broke or the server stopped taking what it is sent.
    bool send(uint32_t chunkStream, uint8_t type, uint32_t streamId, uint32_t timestamp,
              std::span<const uint8_t> body);
    bool backlogged() const { return queued() > kBackloggedBytes; }
    // Does what poll() reported: writes what waits, reads once, and adds the server's whole
    // messages to arrived; false when the connection broke, and failure() says why.
    bool service(short revents, std::vector<RtmpMessage>& arrived);
    const std::string& failure() const { return failure_; }

private:
    enum class Stage { Dialling, Handshaking, Open, Broken };

    void connected();
    bool flush();
    bool receive(std::vector<RtmpMessage>& arrived);
    bool shake(std::span<const uint8_t> bytes, std::vector<RtmpMessage>& arrived);
    bool take(std::span<const uint8_t> bytes, std::vector<RtmpMessage>& arrived);
    // Answers pings and keeps the acknowledgement window; true for a message it used up.
    bool control(const RtmpMessage& message);
    std::size_t queued() const { return out_.size() - written_ + pending_.size(); }
    bool fail(std::string why);

    Stage stage_ = Stage::Dialling;
    std::unique_ptr<TcpDialer> dialer_;
    int fd_ = -1;
    // Bytes for the socket, of which the first written_ are gone; and the messages sent
    // before the handshake ended.
    Bytes out_;
    std::size_t written_ = 0;
    Bytes pending_;
    Bytes handshake_;
    RtmpChunkReader reader_;
    Bytes readBuffer_;
    uint64_t bytesIn_ = 0;
    uint64_t acknowledged_ = 0;
    uint32_t window_ = 0;
    std::string failure_;
};

}  // namespace platform
