#include "platform/voice/RtmpSession.h"

#include <librtmp/amf.h>
#include <librtmp/log.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/voice/RtmpCommands.h"
#include "platform/voice/TcpDialer.h"

namespace platform {

namespace {

constexpr uint8_t kAudioMessage = RTMP_PACKET_TYPE_AUDIO;
constexpr uint8_t kCommandMessage = RTMP_PACKET_TYPE_INVOKE;
// Chunk streams: the connection's commands, the streams' commands, the published sound. The
// sound has one of its own because its headers leave the stream id out.
constexpr int kConnectionChannel = 3;
constexpr int kStreamChannel = 8;
constexpr int kSoundChannel = 4;
constexpr int kFrameMs = 20;
// The user control event that tells the server how much a play stream buffers.
constexpr short kSetBufferLength = 3;

std::string textOf(const AVal& value) {
    return value.av_val == nullptr ? std::string() : std::string(value.av_val, value.av_len);
}

// Once per process, before any worker: librtmp's log would write to standard error, and its
// first RTMP_Init sets up a process-wide TLS context without a lock, so two workers starting
// together would both make one.
void startLibrary() {
    static const bool started = [] {
        RTMP_LogSetLevel(RTMP_LOGCRIT);
        RTMP* first = RTMP_Alloc();
        if (first != nullptr) {
            RTMP_Init(first);
            RTMP_Free(first);
        }
        return true;
    }();
    (void)started;
}

}  // namespace

RtmpSession::RtmpSession(std::shared_ptr<Speaker> speaker, const std::atomic<double>& volume,
                         Events events)
    : speaker_(std::move(speaker)), volume_(volume), events_(std::move(events)) {
    startLibrary();
    rtmp_ = RTMP_Alloc();
    if (rtmp_ == nullptr) {
        throw std::bad_alloc();
    }
    RTMP_Init(rtmp_);
}

RtmpSession::~RtmpSession() {
    if (socketOpen_) {
        RTMP_Close(rtmp_);
    }
    RTMP_Free(rtmp_);
}

void RtmpSession::connect(const std::string& url, const std::vector<AmfValue>& arguments) {
    close();
    const auto address = RtmpAddress::parse(url);
    if (!address) {
        events_.status(RtmpClient::Status::Failed);
        return;
    }
    RTMP_Init(rtmp_);
    // The socket is dialled here rather than by librtmp, whose connect waits as long as the
    // system lets it.
    rtmp_->m_sb.sb_socket = TcpDialer::dial(address->host, address->port, kTimeoutSeconds);
    rtmp_->m_bSendCounter = TRUE;
    socketOpen_ = rtmp_->m_sb.sb_socket >= 0;
    const bool sent = socketOpen_ && withPacket(kCommandMessage, kConnectionChannel, 0, 0,
                                                RtmpCommands::connect(*address, arguments), true,
                                                [this](RTMPPacket& packet) {
                                                    return RTMP_Connect1(rtmp_, &packet) != 0;
                                                });
    socketOpen_ = RTMP_IsConnected(rtmp_) != 0;
    if (!sent || !socketOpen_) {
        close();
        events_.status(RtmpClient::Status::Failed);
        return;
    }
    connectDeadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
}

bool RtmpSession::withPacket(uint8_t type, int channel, uint32_t streamId, uint32_t timestamp,
                             const Bytes& body, bool largeHeader,
                             const std::function<bool(RTMPPacket&)>& use) {
    RTMPPacket packet{};
    if (!RTMPPacket_Alloc(&packet, static_cast<uint32_t>(body.size()))) {
        return false;
    }
    packet.m_headerType = largeHeader ? RTMP_PACKET_SIZE_LARGE : RTMP_PACKET_SIZE_MEDIUM;
    packet.m_packetType = type;
    packet.m_nChannel = channel;
    packet.m_nInfoField2 = static_cast<int32_t>(streamId);
    packet.m_nTimeStamp = timestamp;
    packet.m_nBodySize = static_cast<uint32_t>(body.size());
    std::memcpy(packet.m_body, body.data(), body.size());
    const bool used = use(packet);
    RTMPPacket_Free(&packet);
    return used;
}

void RtmpSession::close() {
    if (socketOpen_) {
        RTMP_Close(rtmp_);
    }
    socketOpen_ = false;
    accepted_ = false;
    resetStreams();
}

void RtmpSession::resetStreams() {
    creating_.clear();
    publishStreamId_ = 0;
    playStreamId_ = 0;
    publishName_.reset();
    playName_.reset();
    publishing_ = false;
    playing_ = false;
    microphone_.reset();
    captured_.clear();
}

void RtmpSession::openStreams(int bufferMs) {
    if (!accepted_) {
        return;
    }
    resetStreams();
    bufferMs_ = bufferMs;
    for (const Role role : {Role::Publish, Role::Play}) {
        const double transaction = nextTransaction_++;
        creating_[transaction] = role;
        if (!sendCommand(0, RtmpCommands::createStream(transaction))) {
            return;
        }
    }
}

void RtmpSession::attachMicrophone(std::shared_ptr<Microphone> microphone) {
    microphone_ = std::move(microphone);
    captured_.clear();
}

void RtmpSession::publishLive(const std::string& streamName) {
    publishName_ = streamName;
    startPublishing();
}

void RtmpSession::startPublishing() {
    if (publishStreamId_ == 0 || !publishName_ || publishing_) {
        return;
    }
    // A media server may hold one stream per connection (nginx's RTMP module drops a publish
    // from a connection that plays): the played stream steps aside while the own voice is on
    // air, which is muted meanwhile anyway, and comes back when it goes off.
    if (!stopPlaying()) {
        return;
    }
    if (sendCommand(publishStreamId_, RtmpCommands::publishLive(*publishName_))) {
        publishing_ = true;
        framesSent_ = 0;
        captured_.clear();
    }
}

void RtmpSession::closePublish() {
    if (publishing_) {
        sendCommand(publishStreamId_, RtmpCommands::closeStream());
    }
    publishing_ = false;
    publishName_.reset();
    microphone_.reset();
    captured_.clear();
    startPlaying();
}

void RtmpSession::play(const std::string& streamName) {
    if (!stopPlaying()) {
        return;
    }
    playName_ = streamName;
    startPlaying();
}

bool RtmpSession::stopPlaying() {
    if (playing_ && !sendCommand(playStreamId_, RtmpCommands::closeStream())) {
        return false;
    }
    playing_ = false;
    return true;
}

void RtmpSession::startPlaying() {
    // While the own voice is on air the played stream waits (startPublishing says why).
    if (playStreamId_ == 0 || !playName_ || playing_ || publishing_) {
        return;
    }
    playing_ = sendCommand(playStreamId_, RtmpCommands::play(*playName_)) &&
               RTMP_SendCtrl(rtmp_, kSetBufferLength, playStreamId_, bufferMs_) != 0;
}

void RtmpSession::releasePlay() {
    if (playStreamId_ != 0) {
        sendCommand(0, RtmpCommands::deleteStream(playStreamId_));
    }
    std::erase_if(creating_, [](const auto& entry) { return entry.second == Role::Play; });
    playStreamId_ = 0;
    playName_.reset();
    playing_ = false;
}

void RtmpSession::call(const std::string& method, const std::vector<AmfValue>& arguments) {
    if (accepted_) {
        sendCommand(0, RtmpCommands::call(method, arguments));
    }
}

bool RtmpSession::sendCommand(uint32_t streamId, const Bytes& body) {
    return send(kCommandMessage, streamId == 0 ? kConnectionChannel : kStreamChannel, streamId, 0,
                body);
}

bool RtmpSession::send(uint8_t type, int channel, uint32_t streamId, uint32_t timestamp,
                       const Bytes& body, bool largeHeader) {
    if (!socketOpen_) {
        return false;
    }
    const bool sent = withPacket(
        type, channel, streamId, timestamp, body, largeHeader,
        [this](RTMPPacket& packet) { return RTMP_SendPacket(rtmp_, &packet, FALSE) != 0; });
    if (!sent) {
        events_.error(RtmpClient::ErrorKind::Io, "writing to the media server failed");
        lose(RtmpClient::Status::Closed);
    }
    return sent;
}

void RtmpSession::pump(int wakeFd) {
    if (!socketOpen_) {
        return;
    }
    if (!accepted_ && std::chrono::steady_clock::now() > connectDeadline_) {
        lose(RtmpClient::Status::Failed);
        return;
    }
    readAvailable(wakeFd);
    if (socketOpen_ && publishing_) {
        sendCapturedSound();
    }
}

int RtmpSession::waitMs() const {
    if (publishing_) {
        return kSendIntervalMs;
    }
    if (!accepted_) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            connectDeadline_ - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<int64_t>(0, left.count()));
    }
    return -1;
}

void RtmpSession::readAvailable(int wakeFd) {
    pollfd watched{RTMP_Socket(rtmp_), POLLIN, 0};
    if (rtmp_->m_sb.sb_size <= 0) {
        pollfd waited[] = {watched, {wakeFd, POLLIN, 0}};
        if (poll(waited, 2, waitMs()) <= 0 || waited[0].revents == 0) {
            return;
        }
    }
    // What is already here is taken; the rest waits for the next pump.
    do {
        RTMPPacket packet{};
        bool read = false;
        do {
            read = RTMP_ReadPacket(rtmp_, &packet) != 0;
        } while (read && !RTMPPacket_IsReady(&packet));
        if (!read || !RTMP_IsConnected(rtmp_)) {
            freeUnlessKeptByChannel(packet);
            lose(accepted_ ? RtmpClient::Status::Closed : RtmpClient::Status::Failed);
            return;
        }
        handle(packet);
        RTMPPacket_Free(&packet);
        watched.revents = 0;
    } while (socketOpen_ && (rtmp_->m_sb.sb_size > 0 || poll(&watched, 1, 0) > 0));
}

void RtmpSession::freeUnlessKeptByChannel(RTMPPacket& packet) {
    // A read that fails part-way through a packet leaves in our copy the body that librtmp
    // keeps for the packet's channel and frees itself on closing, which a peer that goes away
    // makes it do inside the read; freeing it here too would free it twice.
    if (!RTMP_IsConnected(rtmp_)) {
        return;
    }
    const int channel = packet.m_nChannel;
    if (packet.m_body != nullptr && channel >= 0 && channel < rtmp_->m_channelsAllocatedIn &&
        rtmp_->m_vecChannelsIn[channel] != nullptr &&
        rtmp_->m_vecChannelsIn[channel]->m_body == packet.m_body) {
        packet.m_body = nullptr;
    }
    RTMPPacket_Free(&packet);
}

void RtmpSession::handle(RTMPPacket& packet) {
    switch (packet.m_packetType) {
        case RTMP_PACKET_TYPE_INVOKE:
            handleInvoke(packet);
            break;
        case RTMP_PACKET_TYPE_AUDIO:
            playSound(packet);
            break;
        case RTMP_PACKET_TYPE_CHUNK_SIZE:
        case RTMP_PACKET_TYPE_BYTES_READ_REPORT:
        case RTMP_PACKET_TYPE_CONTROL:
        case RTMP_PACKET_TYPE_SERVER_BW:
        case RTMP_PACKET_TYPE_CLIENT_BW:
            // The chunk size, acknowledgements and pings are librtmp's to keep.
            RTMP_ClientPacket(rtmp_, &packet);
            break;
        default:
            break;
    }
}

void RtmpSession::handleInvoke(const RTMPPacket& packet) {
    AMFObject message{};
    if (packet.m_nBodySize == 0 || packet.m_body[0] != AMF_STRING ||
        AMF_Decode(&message, packet.m_body, static_cast<int>(packet.m_nBodySize), FALSE) < 0) {
        AMF_Reset(&message);
        events_.error(RtmpClient::ErrorKind::Async,
                      "the media server sent a command that cannot be read");
        return;
    }
    AVal name{};
    AMFProp_GetString(AMF_GetProp(&message, nullptr, 0), &name);
    const std::string method = textOf(name);
    const double transaction = AMFProp_GetNumber(AMF_GetProp(&message, nullptr, 1));
    AMFObjectProperty* info = AMF_GetProp(&message, nullptr, 3);
    if (method == "_result" && transaction == RtmpCommands::kConnectTransaction && !accepted_) {
        accepted_ = true;
        events_.status(RtmpClient::Status::Connected);
    } else if (method == "_error" && transaction == RtmpCommands::kConnectTransaction &&
               !accepted_) {
        lose(RtmpClient::Status::Rejected);
    } else if (method == "_result" && creating_.contains(transaction)) {
        const Role role = creating_[transaction];
        creating_.erase(transaction);
        const double id = AMFProp_GetNumber(info);
        if (id >= 1 && id <= UINT32_MAX && std::floor(id) == id) {
            streamCreated(role, static_cast<uint32_t>(id));
        } else {
            events_.error(RtmpClient::ErrorKind::Async, "the media server gave no stream");
        }
    } else if (method == "onStatus" && AMFProp_GetType(info) == AMF_OBJECT) {
        // A stream's refusals (a name taken, a stream not found) are the stream's alone: the
        // voice room shows nothing for them.
        AMFObject status{};
        AMFProp_GetObject(info, &status);
        static constexpr std::string_view kCode = "code";
        AVal codeName{const_cast<char*>(kCode.data()), static_cast<int>(kCode.size())};
        AVal code{};
        AMFProp_GetString(AMF_GetProp(&status, &codeName, -1), &code);
        ZADO_LOG(Debug, "voice: stream status " << textOf(code));
    } else if (method == "close") {
        lose(RtmpClient::Status::Closed);
    }
    AMF_Reset(&message);
}

void RtmpSession::streamCreated(Role role, uint32_t streamId) {
    if (role == Role::Publish) {
        publishStreamId_ = streamId;
        startPublishing();
    } else {
        playStreamId_ = streamId;
        startPlaying();
    }
}

void RtmpSession::sendCapturedSound() {
    if (!microphone_) {
        return;
    }
    microphone_->read(captured_);
    // Sound older than the buffer time is dropped rather than sent late.
    const std::size_t kept =
        std::max<std::size_t>(SpeexAudioTag::kFrameSamples,
                              static_cast<std::size_t>(bufferMs_) * Microphone::kSampleRate / 1000);
    if (captured_.size() > kept) {
        captured_.erase(captured_.begin(), captured_.end() - static_cast<std::ptrdiff_t>(kept));
    }
    std::size_t used = 0;
    while (socketOpen_ && captured_.size() - used >= SpeexAudioTag::kFrameSamples) {
        const auto frame = std::span(captured_).subspan(used).first<SpeexAudioTag::kFrameSamples>();
        used += SpeexAudioTag::kFrameSamples;
        // The first tag states the stream and the time; the rest only what changed.
        send(kAudioMessage, kSoundChannel, publishStreamId_, framesSent_ * kFrameMs,
             encoder_.encode(frame), framesSent_ == 0);
        ++framesSent_;
    }
    if (socketOpen_) {
        captured_.erase(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(used));
    }
}

void RtmpSession::playSound(const RTMPPacket& packet) {
    if (!playing_ || playStreamId_ == 0 ||
        static_cast<uint32_t>(packet.m_nInfoField2) != playStreamId_) {
        return;
    }
    std::vector<int16_t> samples = decoder_.decode(
        std::span(reinterpret_cast<const uint8_t*>(packet.m_body), packet.m_nBodySize));
    if (samples.empty() || !speaker_) {
        return;
    }
    const double volume = std::clamp(volume_.load(), 0.0, 1.0);
    for (int16_t& sample : samples) {
        sample = static_cast<int16_t>(std::lround(sample * volume));
    }
    speaker_->play(samples);
}

void RtmpSession::lose(RtmpClient::Status status) {
    close();
    events_.status(status);
}

}  // namespace platform
