#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::userplayer {

// What a table's voice room reads and drives; the references are the engine's own fields, which
// outlive the room.
struct VoiceRoomContext {
    // Where the room follows the microphone's level, frame by frame.
    platform::EventLoop& loop;
    const std::shared_ptr<entity::UserEntity>& player;
    const std::shared_ptr<ui::table::TableScreen>& screen;
    std::function<void(const std::string&)> prompt;
};

// What the table engine asks of the table's voice room. Stream names are stems: the room adds
// "_" and the table id itself. Without an open link each operation has no effect and reports
// nothing; failures (no microphone, a lost link) stay inside the room.
class VoiceRoom {
public:
    virtual ~VoiceRoom() = default;

    // Opens the table's room, closing any open link first; once connected it plays that
    // speaker's stream, or the one a later playVideo asked for while the link was opening.
    virtual void connectMediaServer(int tableId, const std::string& liveName) = 0;
    // Plays a speaker's stream in place of the one playing; an empty name plays nothing.
    virtual void playVideo(const std::string& liveName) = 0;
    // Publishes the own microphone under that stream, muting what plays meanwhile.
    virtual void publicVideo(const std::string& liveName) = 0;
    // Stops publishing the own microphone and gives the played stream its volume back.
    virtual void closePublicVideo() = 0;
    // Closes the link: nothing plays or publishes any more.
    virtual void closeNetConnect() = 0;
    virtual bool isConnected() const = 0;
    // Asks the media server to drop that stream at once, expecting no answer.
    virtual void clearUserNetStream(const std::string& liveName) = 0;
};

}  // namespace zado::userplayer
