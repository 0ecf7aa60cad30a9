/*
 * Runs the client's side of a voice connection: the connect command, the creation of a publish and
 * a play stream, and the sound both ways. The owner calls pump() repeatedly; it waits on the
 * socket and a wake descriptor, handles what arrived and sends captured sound. Wishes to publish
 * or play are stored by name and carried out once the server has given the stream's id. Playing
 * steps aside while publishing is on. Any failed send or lost connection goes through lose(),
 * which resets the state before reporting, so code that sends must expect connection_ to be gone
 * afterwards.
 */
#include "platform/voice/RtmpSession.h"

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/log/Log.h"
#include "platform/voice/AmfReader.h"
#include "platform/voice/RtmpCommands.h"

namespace platform {

namespace {

constexpr uint8_t kAudioMessage = 8;
constexpr uint8_t kCommandMessage = 20;
// Chunk streams: the connection's commands, the streams' commands, the published sound.
constexpr uint32_t kConnectionChannel = 3;
constexpr uint32_t kStreamChannel = 8;
constexpr uint32_t kSoundChannel = 4;
constexpr int kFrameMs = 20;

// The number among a command's values, 0 when there is none.
double numberAt(const std::vector<AmfNode>& values, std::size_t index) {
    // A missing value and one of another type both read as 0, which the stream id check below
    // refuses.
    return index < values.size() && values[index].type == AmfNode::Type::Number
               ? values[index].number
               : 0;
}

}  // namespace

RtmpSession::RtmpSession(std::shared_ptr<Speaker> speaker, const std::atomic<double>& volume,
                         Events events, BackgroundWorker& lookups)
    : speaker_(std::move(speaker)),
      volume_(volume),
      events_(std::move(events)),
      lookups_(lookups) {}

// Drops the former connection and its streams first. The command is sent at once and waits inside
// the connection until the handshake is over. It bypasses send(), so a failure here is reported as
// a single Failed status without an Io error.
void RtmpSession::connect(const std::string& url, const std::vector<AmfValue>& arguments) {
    close();
    const auto address = RtmpAddress::parse(url);
    if (address) {
        connection_ = std::make_unique<RtmpConnection>(address->host, address->port, lookups_);
    }
    // The address is dereferenced only when connection_ exists, which needs a parsed URL; the
    // order of these conditions matters.
    if (!connection_ || connection_->fd() < 0 ||
        !connection_->send(kConnectionChannel, kCommandMessage, 0, 0,
                           RtmpCommands::connect(*address, arguments))) {
        close();
        events_.status(RtmpClient::Status::Failed);
        return;
    }
    // One deadline covers dialling, the handshake and the server's answer to the connect command.
    connectDeadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
}

void RtmpSession::close() {
    connection_.reset();
    accepted_ = false;
    resetStreams();
}

// Forgets ids, names, requests under way and the microphone, so after openStreams the microphone
// has to be attached again.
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
        // Transaction numbers are not started over, so a late answer to an earlier request finds
        // no entry in creating_ and is ignored.
        const double transaction = nextTransaction_++;
        creating_[transaction] = role;
        // A failed send has already closed the session and emptied creating_, so the second stream
        // must not be asked for.
        if (!sendCommand(0, RtmpCommands::createStream(transaction))) {
            return;
        }
    }
}

void RtmpSession::attachMicrophone(std::shared_ptr<Microphone> microphone) {
    microphone_ = std::move(microphone);
    // Sound left over from the former device must not go out as the new one's.
    captured_.clear();
}

void RtmpSession::publishLive(const std::string& streamName) {
    publishName_ = streamName;
    startPublishing();
}

// Called both when a name is given and when the stream's id arrives; whichever comes second starts
// the publishing.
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
        // Timestamps are counted from this, so each publishing starts at 0, and sound captured
        // earlier is not part of it.
        framesSent_ = 0;
        captured_.clear();
    }
}

void RtmpSession::closePublish() {
    if (publishing_) {
        sendCommand(publishStreamId_, RtmpCommands::closeStream());
    }
    // Has to be cleared before startPlaying(), which does nothing while publishing_ is set. The
    // microphone is let go too, so the next publishing needs a new attachMicrophone().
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
    // The name is kept even when playing cannot start yet; streamCreated() or closePublish() picks
    // it up later.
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
    // The buffer length follows only if the play command went out. When either send fails, the
    // session is already reset and playing_ ends up false.
    playing_ = sendCommand(playStreamId_, RtmpCommands::play(*playName_)) &&
               send(RtmpConnection::kUserControl, RtmpConnection::kControlChunkStream, 0, 0,
                    RtmpCommands::setBufferLength(playStreamId_, static_cast<uint32_t>(bufferMs_)));
}

void RtmpSession::releasePlay() {
    if (playStreamId_ != 0) {
        sendCommand(0, RtmpCommands::deleteStream(playStreamId_));
    }
    // A play stream still being created is forgotten as well, so its late answer does not bring
    // playing back.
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

bool RtmpSession::send(uint8_t type, uint32_t channel, uint32_t streamId, uint32_t timestamp,
                       const Bytes& body) {
    if (!connection_) {
        return false;
    }
    if (!connection_->send(channel, type, streamId, timestamp, body)) {
        // The reason is read before lose(), which destroys the connection that holds it.
        ZADO_LOG(Debug, "voice: " << connection_->failure());
        events_.error(RtmpClient::ErrorKind::Io);
        lose(RtmpClient::Status::Closed);
        return false;
    }
    return true;
}

// One round of the worker: check the deadline, wait, serve the socket, send sound. wakeFd only
// ends the wait early and is not read here. An interrupted poll() simply leaves the work to the
// next round.
void RtmpSession::pump(int wakeFd) {
    if (!connection_) {
        return;
    }
    if (!accepted_ && std::chrono::steady_clock::now() > connectDeadline_) {
        lose(RtmpClient::Status::Failed);
        return;
    }
    pollfd waited[] = {{connection_->fd(), connection_->events(), 0}, {wakeFd, POLLIN, 0}};
    if (poll(waited, 2, waitMs()) > 0 && waited[0].revents != 0) {
        serve(waited[0].revents);
    }
    // Serving may have closed the connection, so it is checked again.
    if (connection_ && publishing_) {
        sendCapturedSound();
    }
}

int RtmpSession::waitMs() const {
    // Captured sound does not wake poll(), so while publishing the wait is short and the
    // microphone is asked at every round.
    if (publishing_) {
        return kSendIntervalMs;
    }
    if (!accepted_) {
        // Rounded up: with 0.4 ms left the wait is 1 ms, where cutting off would give 0 and keep
        // the loop spinning until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            connectDeadline_ - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<int64_t>(0, left.count()));
    }
    return -1;
}

void RtmpSession::serve(short revents) {
    std::vector<RtmpMessage> arrived;
    const bool up = connection_->service(revents, arrived);
    // Copied, because handling a message can destroy the connection. What arrived is handled even
    // when the connection broke in the same read, so an acceptance among it makes the loss Closed
    // instead of Failed.
    const std::string failure = connection_->failure();
    for (const RtmpMessage& message : arrived) {
        if (!connection_) {
            return;
        }
        handle(message);
    }
    if (!up && connection_) {
        ZADO_LOG(Debug, "voice: " << failure);
        lose(accepted_ ? RtmpClient::Status::Closed : RtmpClient::Status::Failed);
    }
}

void RtmpSession::handle(const RtmpMessage& message) {
    if (message.type == kCommandMessage) {
        handleCommand(message);
    } else if (message.type == kAudioMessage) {
        playSound(message);
    }
}

void RtmpSession::handleCommand(const RtmpMessage& message) {
    const auto values = AmfReader::readAll(message.body);
    if (!values || values->empty() || values->front().type != AmfNode::Type::String) {
        ZADO_LOG(Debug, "voice: the media server sent a command that cannot be read");
        events_.error(RtmpClient::ErrorKind::Async);
        return;
    }
    const std::string& method = values->front().text;
    const double transaction = numberAt(*values, 1);
    // A command's values are its name, transaction, command object and then the result or status,
    // hence index 3.
    const AmfNode* info = values->size() > 3 ? &(*values)[3] : nullptr;
    if (method == "_result" && transaction == RtmpCommands::kConnectTransaction && !accepted_) {
        accepted_ = true;
        events_.status(RtmpClient::Status::Connected);
    } else if (method == "_error" && transaction == RtmpCommands::kConnectTransaction &&
               !accepted_) {
        lose(RtmpClient::Status::Rejected);
    } else if (method == "_result" && creating_.contains(transaction)) {
        const Role role = creating_[transaction];
        creating_.erase(transaction);
        const double id = numberAt(*values, 3);
        // Stream 0 is the connection itself, and fractions such as 1.5 or numbers beyond 32 bits
        // are no stream ids. The range is checked before the cast, which would be undefined
        // outside it.
        if (id >= 1 && id <= UINT32_MAX && std::floor(id) == id) {
            streamCreated(role, static_cast<uint32_t>(id));
        } else {
            ZADO_LOG(Debug, "voice: the media server gave no stream");
            events_.error(RtmpClient::ErrorKind::Async);
        }
    } else if (method == "onStatus" && info != nullptr && info->type == AmfNode::Type::Object) {
        // A stream's refusals (a name taken, a stream not found) are the stream's alone: the
        // voice room shows nothing for them.
        const AmfNode* code = info->property("code");
        ZADO_LOG(Debug, "voice: stream status " << (code != nullptr ? code->text : ""));
    } else if (method == "close") {
        lose(RtmpClient::Status::Closed);
    }
}

// Starts what was asked for while the id was still missing. The two ids may come in either order,
// as startPublishing() stops a stream that already plays.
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
    // connection_ has to be tested first: a failed send empties captured_ while used stays, and
    // the unsigned subtraction would then wrap round.
    while (connection_ && captured_.size() - used >= SpeexAudioTag::kFrameSamples) {
        const auto frame = std::span(captured_).subspan(used).first<SpeexAudioTag::kFrameSamples>();
        used += SpeexAudioTag::kFrameSamples;
        // A server that stops reading misses the sound rather than getting it late.
        if (!connection_->backlogged()) {
            send(kAudioMessage, kSoundChannel, publishStreamId_, framesSent_ * kFrameMs,
                 encoder_.encode(frame));
        }
        // Skipped frames count too, so the timestamps keep pace with the sound: the frame after 50
        // others is stamped 1000 ms whether or not those were sent.
        ++framesSent_;
    }
    if (connection_) {
        // Less than a frame may be left over; it stays at the front for the next round.
        captured_.erase(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(used));
    }
}

void RtmpSession::playSound(const RtmpMessage& message) {
    // Sound still under way from a stream that was stopped or released is dropped before it
    // reaches the decoder.
    if (!playing_ || playStreamId_ == 0 || message.streamId != playStreamId_) {
        return;
    }
    std::vector<int16_t> samples = decoder_.decode(message.body);
    if (samples.empty() || !speaker_) {
        return;
    }
    // The volume is read once per message, so one value holds for all its samples. Clamping it to
    // at most 1 keeps every scaled sample within 16 bits; at 0.5 a sample of 1000 becomes 500.
    const double volume = std::clamp(volume_.load(), 0.0, 1.0);
    for (int16_t& sample : samples) {
        sample = static_cast<int16_t>(std::lround(sample * volume));
    }
    speaker_->play(samples);
}

// Resets first and reports second, so that the session is already closed when the status is told.
void RtmpSession::lose(RtmpClient::Status status) {
    close();
    events_.status(status);
}

}  // namespace platform
