#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Subscription.h"
#include "platform/voice/RtmpClient.h"
#include "platform/voice/VoiceDevices.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/VoiceRoom.h"

namespace zado::userplayer {

// The voice room over an RTMP client: the room of a table is
// "rtmp://" + media server + "/" + project + "/gameRoom_" + table id, connected with the
// player's user id and "1.00" in AMF0; every stream is live name + "_" + table id. The
// connection object is made at the first connect and reused by every later one.
class RtmpVoiceRoom : public VoiceRoom {
public:
    static constexpr int kBufferMs = 500;
    static constexpr const char* kConnectVersion = "1.00";
    static constexpr const char* kClearStreamMethod = "clearUserNetStream";

    // What the room reads and drives; the references are the engine's own fields, which
    // outlive the room.
    struct Context {
        const std::shared_ptr<entity::UserEntity>& player;
        const std::shared_ptr<ui::table::TableScreen>& screen;
        std::function<void(const std::string&)> prompt;
    };

    // The devices of the running client, which every new engine's room uses (none: the room
    // never connects).
    static void setVoiceDevices(platform::VoiceDevices* devices);
    static platform::VoiceDevices* voiceDevices();

    static std::string roomUrl(const std::string& mediaServer, const std::string& project,
                               const std::string& tableId);
    static std::string streamName(const std::string& liveName, int tableId);

    RtmpVoiceRoom(Context context, platform::VoiceDevices* devices);
    ~RtmpVoiceRoom() override;

    void connectMediaServer(int tableId, const std::string& liveName) override;
    void playVideo(const std::string& liveName) override;
    void publicVideo(const std::string& liveName) override;
    void closePublicVideo() override;
    void closeNetConnect() override;
    bool isConnected() const override;
    void clearUserNetStream(const std::string& liveName) override;

private:
    void netStatusHandler(platform::RtmpClient::Status status);
    void netErrorHandler(platform::RtmpClient::ErrorKind kind);
    void connectStream();
    void followMicrophoneLevel();
    void setProgBarValue(int value);
    // The step, with any failure dropped.
    static void dropping(const char* step, const std::function<void()>& body);

    Context context_;
    platform::VoiceDevices* devices_;
    std::unique_ptr<platform::RtmpClient> srServerCon_;
    // The table of the room, and the speaker to play once the room accepts.
    int tableId_ = 0;
    std::string liveName_;
    std::shared_ptr<platform::Microphone> microphone_;
    double playSoundValue_ = 1;
    bool muted_ = false;
    platform::Subscription levelFrames_;
};

}  // namespace zado::userplayer
