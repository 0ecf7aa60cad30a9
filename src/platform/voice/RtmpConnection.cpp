/*
 * Drives one socket through dialling, handshake and open chunk traffic, until the first failure
 * breaks it for good. The owner polls fd() for events() and hands the result to service(), which
 * writes what waits, reads once and passes the bytes to the handshake or to the chunk reader.
 * Messages sent early gather in pending_ and move to out_ behind the handshake's answer. Protocol
 * messages are answered here and the rest go to the caller. Any step that fails ends in fail(),
 * which closes the socket and keeps the reason.
 */
#include "platform/voice/RtmpConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/bytes/BigEndian.h"
#include "platform/voice/RtmpChunkWriter.h"

namespace platform {

namespace {

constexpr uint8_t kVersion = 3;
constexpr std::size_t kHandshakeBlock = 1536;
// What the server sends before its first chunk: the version byte and two blocks, 3073 bytes.
constexpr std::size_t kServerHandshake = 1 + 2 * kHandshakeBlock;
constexpr uint8_t kAcknowledgement = 3;
constexpr uint8_t kWindowAcknowledgementSize = 5;
constexpr uint8_t kSetPeerBandwidth = 6;
constexpr uint32_t kPingRequest = 6;
constexpr uint32_t kPingResponse = 7;
constexpr std::size_t kEventBytes = 2;
constexpr std::size_t kNumberBytes = 4;
// A message's header and its continuations' at the client's chunk size, for the queue's bound.
constexpr std::size_t kChunkOverhead = 12 + 4;

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

// Dialling can fail or finish at once, so the object may already be broken when the constructor
// returns; the owner sees that by fd() being -1.
RtmpConnection::RtmpConnection(const std::string& host, int port, BackgroundWorker& lookups)
    : dialer_(std::make_unique<TcpDialer>(host, port, lookups)), readBuffer_(kReadBytes) {
    switch (dialer_->progress()) {
        case TcpDialer::Progress::Failed:
            fail("the media server cannot be reached");
            break;
        case TcpDialer::Progress::Connected:
            connected();
            break;
        case TcpDialer::Progress::Dialling:
            break;
    }
}

RtmpConnection::~RtmpConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int RtmpConnection::fd() const {
    return stage_ == Stage::Dialling ? dialer_->fd() : fd_;
}

short RtmpConnection::events() const {
    if (stage_ == Stage::Dialling) {
        return dialer_->events();
    }
    // Write readiness is asked for only while bytes wait, since an idle socket is nearly always
    // writable and poll() would return at once every time.
    return static_cast<short>(POLLIN | (written_ < out_.size() ? POLLOUT : 0));
}

// Takes the socket over from the dialer, which has to happen before the dialer is destroyed. A
// failed flush shows in stage_, which the callers look at afterwards.
void RtmpConnection::connected() {
    fd_ = dialer_->take();
    dialer_.reset();
    stage_ = Stage::Handshaking;
    // The plain handshake: the version, then a block whose zero version field asks for no
    // digest.
    out_.assign(1 + kHandshakeBlock, 0);
    out_[0] = kVersion;
    flush();
}

bool RtmpConnection::send(uint32_t chunkStream, uint8_t type, uint32_t streamId, uint32_t timestamp,
                          std::span<const uint8_t> body) {
    if (stage_ == Stage::Broken) {
        return false;
    }
    // Counts high on purpose: 300 bytes are three chunks, each reckoned with 16 bytes of header,
    // though continuations need less. A message that would pass the bound breaks the connection
    // instead of being left out.
    const std::size_t chunks = body.size() / RtmpChunkWriter::kChunkSize + 1;
    if (queued() + body.size() + chunks * kChunkOverhead > kMostQueuedBytes) {
        return fail("the media server takes nothing more");
    }
    // Before the handshake ends a message may only wait in pending_, because bytes in out_ would
    // reach the server in the middle of the handshake.
    RtmpChunkWriter::append(stage_ == Stage::Open ? out_ : pending_, chunkStream, type, streamId,
                            timestamp, body);
    return stage_ != Stage::Open || flush();
}

bool RtmpConnection::flush() {
    while (written_ < out_.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // could end the process.
        const ssize_t sent = ::send(fd_, out_.data() + written_, out_.size() - written_,
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && wouldBlock()) {
            break;
        }
        if (sent <= 0) {
            return fail("writing to the media server failed");
        }
        written_ += static_cast<std::size_t>(sent);
    }
    // An emptied queue starts over. Otherwise the sent front is cut off only after 64 KiB of it
    // has gathered, so the rest is not moved after each partial write.
    if (written_ == out_.size()) {
        out_.clear();
        written_ = 0;
    } else if (written_ >= kReadBytes) {
        out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(written_));
        written_ = 0;
    }
    return true;
}

bool RtmpConnection::service(short revents, std::vector<RtmpMessage>& arrived) {
    if (stage_ == Stage::Broken) {
        return false;
    }
    // While dialling, the dialer finds out its own progress and revents is not used; reading
    // starts with a later call.
    if (stage_ == Stage::Dialling) {
        switch (dialer_->advance()) {
            case TcpDialer::Progress::Failed:
                return fail("the media server cannot be reached");
            case TcpDialer::Progress::Connected:
                connected();
                break;
            case TcpDialer::Progress::Dialling:
                break;
        }
        return stage_ != Stage::Broken;
    }
    if ((revents & POLLOUT) != 0 && !flush()) {
        return false;
    }
    // Errors and hang-ups lead to a read as well, since recv() is what tells the reason and still
    // yields bytes that came before the end.
    return (revents & (POLLIN | POLLERR | POLLHUP)) == 0 || receive(arrived);
}

bool RtmpConnection::receive(std::vector<RtmpMessage>& arrived) {
    // One read a call keeps the work bounded; poll() reports the socket again while bytes are left
    // in it.
    const ssize_t got = ::recv(fd_, readBuffer_.data(), readBuffer_.size(), MSG_DONTWAIT);
    if (got < 0 && (wouldBlock() || errno == EINTR)) {
        return true;
    }
    if (got == 0) {
        return fail("the media server closed the connection");
    }
    if (got < 0) {
        return fail("reading from the media server failed");
    }
    bytesIn_ += static_cast<uint64_t>(got);
    const std::span<const uint8_t> bytes(readBuffer_.data(), static_cast<std::size_t>(got));
    return stage_ == Stage::Handshaking ? shake(bytes, arrived) : take(bytes, arrived);
}

bool RtmpConnection::shake(std::span<const uint8_t> bytes, std::vector<RtmpMessage>& arrived) {
    // The handshake may come in several reads, and its last read may already hold chunks. Of 3100
    // bytes read at once, 3073 are used here and 27 go on to take().
    const std::size_t used = std::min(bytes.size(), kServerHandshake - handshake_.size());
    handshake_.insert(handshake_.end(), bytes.begin(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(used));
    if (handshake_.size() < kServerHandshake) {
        return true;
    }
    if (handshake_[0] != kVersion) {
        return fail("the media server speaks another RTMP version");
    }
    // The answer echoes the server's first block; then what waited for the handshake.
    out_.insert(out_.end(), handshake_.begin() + 1,
                handshake_.begin() + 1 + static_cast<std::ptrdiff_t>(kHandshakeBlock));
    out_.insert(out_.end(), pending_.begin(), pending_.end());
    pending_ = {};
    handshake_ = {};
    // The stage changes before take() runs, so that answers to messages in the same read go to
    // out_ and not to the emptied pending_.
    stage_ = Stage::Open;
    return flush() && take(bytes.subspan(used), arrived);
}

bool RtmpConnection::take(std::span<const uint8_t> bytes, std::vector<RtmpMessage>& arrived) {
    std::vector<RtmpMessage> messages;
    const bool read = reader_.read(bytes, messages);
    // Messages completed before a reading error are still delivered, ahead of the failure.
    for (RtmpMessage& message : messages) {
        if (!control(message)) {
            arrived.push_back(std::move(message));
        }
    }
    if (!read) {
        return fail(reader_.failure());
    }
    // Reports at half the window, so the server hears before it has to stop: with a window of
    // 1,000,000 a report goes out after 500,000 new bytes. A window of 0 means none was announced.
    // The count goes out as its low 32 bits and wraps.
    if (window_ > 0 && bytesIn_ - acknowledged_ >= window_ / 2) {
        acknowledged_ = bytesIn_;
        Bytes sequence;
        appendBigEndian(sequence, static_cast<uint32_t>(bytesIn_), kNumberBytes);
        return send(kControlChunkStream, kAcknowledgement, 0, 0, sequence);
    }
    return stage_ != Stage::Broken;
}

bool RtmpConnection::control(const RtmpMessage& message) {
    const std::span<const uint8_t> body(message.body);
    switch (message.type) {
        case kWindowAcknowledgementSize:
            // One that cannot be read leaves the window as it was.
            if (body.size() >= kNumberBytes) {
                window_ = readBigEndian(body, 0, kNumberBytes);
            }
            return true;
        case kAcknowledgement:
        case kSetPeerBandwidth:
            return true;
        case kUserControl:
            // The answer is the response code followed by the request's own four bytes. Whether
            // sending it worked is seen by take() in stage_. Other user control events are
            // swallowed.
            if (body.size() >= kEventBytes + kNumberBytes &&
                readBigEndian(body, 0, kEventBytes) == kPingRequest) {
                Bytes answer;
                appendBigEndian(answer, kPingResponse, kEventBytes);
                answer.insert(answer.end(), body.begin() + kEventBytes,
                              body.begin() + kEventBytes + kNumberBytes);
                send(kControlChunkStream, kUserControl, 0, 0, answer);
            }
            return true;
        default:
            return false;
    }
}

// Keeps the first reason, since later failures only follow from it. Returns false so that callers
// can fail and return in one statement.
bool RtmpConnection::fail(std::string why) {
    if (stage_ != Stage::Broken) {
        failure_ = std::move(why);
    }
    stage_ = Stage::Broken;
    dialer_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    return false;
}

}  // namespace platform
