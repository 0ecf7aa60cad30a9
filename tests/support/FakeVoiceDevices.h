/*
 * Replaces the voice devices with recording ones that a test steers by hand. Code under test gets
 * its client and microphone from FakeVoiceDevices, and its requests end up in the client's calls
 * list. The test then plays the server through report and reportError, which run the callbacks
 * handed to setListener.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/voice/VoiceDevices.h"

namespace zado::testsupport {

// An RTMP client that records what it was asked, as "play(512_17)", and answers only when the
// test makes the server speak.
class FakeRtmpClient : public platform::RtmpClient {
public:
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void connect(const std::string& url, std::vector<platform::AmfValue> arguments) override {
        // The client counts as disconnected until the test reports Connected.
        connected_ = false;
        lastArguments = std::move(arguments);
        calls.push_back("connect(" + url + ")");
    }
    bool connected() const override { return connected_; }
    void close() override {
        connected_ = false;
        calls.push_back("close");
    }
    void openStreams(int bufferMs) override {
        // Both streams exist at once, without waiting for the server. Only releasePlay clears a
        // flag again, the one for playing; close leaves both as they are.
        hasPublish_ = hasPlay_ = true;
        calls.push_back("openStreams(" + std::to_string(bufferMs) + ")");
    }
    bool hasPublishStream() const override { return hasPublish_; }
    bool hasPlayStream() const override { return hasPlay_; }
    void attachMicrophone(std::shared_ptr<platform::Microphone> microphone) override {
        calls.push_back(microphone ? "attachMicrophone" : "attachMicrophone(none)");
    }
    void publishLive(const std::string& streamName) override {
        calls.push_back("publishLive(" + streamName + ")");
    }
    void closePublish() override { calls.push_back("closePublish"); }
    void play(const std::string& streamName) override {
        calls.push_back("play(" + streamName + ")");
    }
    void releasePlay() override {
        hasPlay_ = false;
        calls.push_back("releasePlay");
    }
    double playVolume() const override { return volume; }
    // Volume changes are not logged; a test reads the field.
    void setPlayVolume(double value) override { volume = value; }
    void call(const std::string& method, std::vector<platform::AmfValue> arguments) override {
        std::string text = method + "(";
        for (const auto& argument : arguments) {
            // Arguments must hold strings, or std::get throws. They are joined without a
            // separator, so "a" and "b" sent to m are logged as "m(ab)".
            text += std::get<std::string>(argument);
        }
        calls.push_back(text + ")");
    }

    // The server's side.
    void report(Status status) {
        // Set before the callback runs, so a listener that asks connected() sees the new state. A
        // status other than Connected clears it.
        connected_ = status == Status::Connected;
        if (listener_.status) {
            listener_.status(status);
        }
    }
    void reportError(ErrorKind kind) {
        // An error leaves the connection state alone.
        if (listener_.error) {
            listener_.error(kind);
        }
    }
    bool listening() const { return static_cast<bool>(listener_.status); }

    std::vector<std::string> calls;
    std::vector<platform::AmfValue> lastArguments;
    double volume = 1;

private:
    Listener listener_;
    bool connected_ = false;
    bool hasPublish_ = false;
    bool hasPlay_ = false;
};

// A microphone whose level the test sets.
class FakeMicrophone : public platform::Microphone {
public:
    void read(std::vector<int16_t>&) override {}
    int activityLevel() const override { return level; }
    // Atomic, so the level can be changed while another thread reads it.
    std::atomic<int> level{0};
};

// Hands out fake clients and microphones, keeping the last of each for the test.
class FakeVoiceDevices : public platform::VoiceDevices {
public:
    std::unique_ptr<platform::RtmpClient> openClient() override {
        ++clientsOpened;
        auto made = std::make_unique<FakeRtmpClient>();
        // The caller owns the client; this plain pointer is valid only as long as the caller keeps
        // it, and the next openClient overwrites it.
        client = made.get();
        return made;
    }
    std::shared_ptr<platform::Microphone> defaultMicrophone() override {
        // Counted before the check, so refused requests count too. A refusal leaves the previously
        // made microphone in place.
        ++microphonesTaken;
        if (noMicrophone) {
            return nullptr;
        }
        microphone = std::make_shared<FakeMicrophone>();
        return microphone;
    }

    FakeRtmpClient* client = nullptr;
    std::shared_ptr<FakeMicrophone> microphone;
    int clientsOpened = 0;
    int microphonesTaken = 0;
    bool noMicrophone = false;
};

}  // namespace zado::testsupport
