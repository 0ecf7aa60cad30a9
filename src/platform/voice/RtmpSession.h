#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/BackgroundWorker.h"
#include "platform/voice/Microphone.h"
#include "platform/voice/RtmpClient.h"
#include "platform/voice/RtmpConnection.h"
#include "platform/voice/Speaker.h"
#include "platform/voice/SpeexAudioTag.h"

namespace platform {

// The worker's side of an RTMP client: the connection, the commands, the server's answers, the
// microphone's sound out on the publish stream and the play stream's sound to the speaker.
// Nothing here blocks but pump(), which the worker's wake descriptor ends. Every failure
// becomes an event.
class RtmpSession {
public:
    struct Events {
        std::function<void(RtmpClient::Status)> status;
        std::function<void(RtmpClient::ErrorKind)> error;
    };
    // How long the server may take to answer the dialling, the handshake and the connect.
    static constexpr int kTimeoutSeconds = 5;
    // How often captured sound goes out while on air.
    static constexpr int kSendIntervalMs = 10;

    // lookups: where the media server's name is looked up.
    RtmpSession(std::shared_ptr<Speaker> speaker, const std::atomic<double>& volume, Events events,
                BackgroundWorker& lookups);
    RtmpSession(const RtmpSession&) = delete;
    RtmpSession& operator=(const RtmpSession&) = delete;

    void connect(const std::string& url, const std::vector<AmfValue>& arguments);
    void close();
    void openStreams(int bufferMs);
    void attachMicrophone(std::shared_ptr<Microphone> microphone);
    void publishLive(const std::string& streamName);
    void closePublish();
    void play(const std::string& streamName);
    void releasePlay();
    void call(const std::string& method, const std::vector<AmfValue>& arguments);

    // Whether a socket is open: then pump() is due again soon.
    bool open() const { return connection_ != nullptr; }
    // Waits for the server until wakeFd is readable, or until captured sound is due on air or
    // the connect's time is up; handles what the server sent and sends captured sound.
    void pump(int wakeFd);

private:
    enum class Role { Publish, Play };

    bool send(uint8_t type, uint32_t channel, uint32_t streamId, uint32_t timestamp,
              const Bytes& body);
    bool sendCommand(uint32_t streamId, const Bytes& body);
    // How long pump() may wait: no limit while nothing but the server can bring work.
    int waitMs() const;
    void serve(short revents);
    void handle(const RtmpMessage& message);
    void handleCommand(const RtmpMessage& message);
    void streamCreated(Role role, uint32_t streamId);
    void startPlaying();
    // Ends what the play stream plays, keeping its name; false when the connection failed.
    bool stopPlaying();
    void startPublishing();
    void sendCapturedSound();
    void playSound(const RtmpMessage& message);
    void lose(RtmpClient::Status status);
    void resetStreams();

    std::shared_ptr<Speaker> speaker_;
    const std::atomic<double>& volume_;
    Events events_;
    BackgroundWorker& lookups_;
    std::unique_ptr<RtmpConnection> connection_;
    bool accepted_ = false;
    std::chrono::steady_clock::time_point connectDeadline_;
    double nextTransaction_ = 2;
    std::map<double, Role> creating_;
    int bufferMs_ = 0;
    uint32_t publishStreamId_ = 0;
    uint32_t playStreamId_ = 0;
    std::optional<std::string> publishName_;
    std::optional<std::string> playName_;
    bool publishing_ = false;
    bool playing_ = false;
    std::shared_ptr<Microphone> microphone_;
    std::vector<int16_t> captured_;
    uint32_t framesSent_ = 0;
    SpeexAudioTag::Encoder encoder_;
    SpeexAudioTag::Decoder decoder_;
};

}  // namespace platform
