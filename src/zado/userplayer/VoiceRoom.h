#pragma once

#include <string>

namespace zado::userplayer {

// The table's voice room as the engine's speech handlers use it: one connection to the room's
// media server, the player's own voice published on his turn and the current speaker played.
// Every operation drops its failures.
class VoiceRoom {
public:
    virtual ~VoiceRoom() = default;

    // Closes what is open and connects the room of the table; once the server accepts, the
    // streams are new, the refresh entry is enabled and the stored live name plays.
    virtual void connectMediaServer(const std::string& tableId) = 0;
    // The refresh-voice entry: disabled until a connection succeeds, then a new connection.
    virtual void refresh() = 0;
    // Plays the speaker with that live name, in place of the one playing; "" changes nothing.
    virtual void playVideo(const std::string& liveName) = 0;
    // Puts the own microphone on air under that live name, muting the play stream.
    virtual void publicVideo(const std::string& liveName) = 0;
    // Takes the own microphone off air and gives the play stream its volume back.
    virtual void closePublicVideo() = 0;
    // Tells the media server, when connected, that the own stream of this turn is done.
    virtual void clearUserNetStream() = 0;
    // Closes the whole link; the play stream goes, the connection object stays.
    virtual void closeNetConnect() = 0;
};

}  // namespace zado::userplayer
