#pragma once

#include <string>
#include <vector>

#include "zado/userplayer/VoiceRoom.h"

namespace zado::testsupport {

// The voice room as the engine's tests see it: every operation asked for, in order, as its name
// and its argument in text ("playVideo(live7)"); whether the link is open is the test's choice.
class RecordingVoiceRoom final : public userplayer::VoiceRoom {
public:
    void connectMediaServer(int tableId, const std::string& liveName) override {
        calls.push_back("connectMediaServer(" + std::to_string(tableId) + ", " + liveName + ")");
    }
    void playVideo(const std::string& liveName) override {
        calls.push_back("playVideo(" + liveName + ")");
    }
    void publicVideo(const std::string& liveName) override {
        calls.push_back("publicVideo(" + liveName + ")");
    }
    void closePublicVideo() override { calls.emplace_back("closePublicVideo()"); }
    void closeNetConnect() override { calls.emplace_back("closeNetConnect()"); }
    bool isConnected() const override { return connected; }
    void clearUserNetStream(const std::string& liveName) override {
        calls.push_back("clearUserNetStream(" + liveName + ")");
    }

    std::vector<std::string> calls;
    bool connected = false;
};

}  // namespace zado::testsupport
