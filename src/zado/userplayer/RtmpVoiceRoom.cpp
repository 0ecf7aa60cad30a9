/*
 * Carries a table's voice over one RTMP connection: it plays the current speaker and publishes the
 * player's own microphone. Connecting is asynchronous: connectMediaServer remembers table and
 * speaker, and the Connected status later opens the streams and plays that speaker. publicVideo
 * and closePublicVideo frame a microphone turn, during which playback is muted. Failures are
 * dropped step by step, so that one failing step does not keep the following ones from running.
 */
#include "zado/userplayer/RtmpVoiceRoom.h"

#include <exception>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/EventLoop.h"

namespace zado::userplayer {

namespace {

using Status = platform::RtmpClient::Status;
using ErrorKind = platform::RtmpClient::ErrorKind;

// The codes that the shared prompt shows before an error's text.
std::string_view codeOf(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Async:
            return "消息0";
        case ErrorKind::Security:
            return "消息1";
        case ErrorKind::Io:
            return "消息2";
    }
    return "";
}

}  // namespace

std::string RtmpVoiceRoom::roomUrl(const std::string& mediaServer, const std::string& project,
                                   const std::string& tableId) {
    return "rtmp://" + mediaServer + "/" + project + "/gameRoom_" + tableId;
}

std::string RtmpVoiceRoom::streamName(const std::string& liveName, int tableId) {
    // The table id keeps one speaker's streams on different tables apart: "live7" on table 12
    // gives "live7_12".
    return liveName + "_" + std::to_string(tableId);
}

RtmpVoiceRoom::RtmpVoiceRoom(Context context, platform::VoiceDevices* devices)
    : context_(std::move(context)), devices_(devices) {}

RtmpVoiceRoom::~RtmpVoiceRoom() {
    // The listener's callbacks capture this, so they are taken off before the members go; nothing
    // the client does while being destroyed can then call into this object.
    if (srServerCon_) {
        srServerCon_->setListener({});
    }
}

void RtmpVoiceRoom::dropping(const char* step, const std::function<void()>& body) {
    // The body runs before this returns, which is why callers may capture their locals by
    // reference.
    try {
        body();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "voice room: " << step << " failed: " << error.what());
    }
}

void RtmpVoiceRoom::connectMediaServer(int tableId, const std::string& liveName) {
    // Runs while tableId_ still names the old table, and ends the old turn, so that its volume is
    // restored before the new connection is made.
    closeNetConnect();
    // Kept outside the guarded step, so table and speaker are remembered even when no connection
    // can be made.
    tableId_ = tableId;
    liveName_ = liveName;
    dropping("connecting", [&] {
        if (!srServerCon_ && devices_ != nullptr) {
            srServerCon_ = devices_->openClient();
        }
        if (!srServerCon_ || !context_.player) {
            return;
        }
        // Needed at every connect, also for a reused client, since closeNetConnect took the
        // listener off. It is set before connect so that no status is missed.
        srServerCon_->setListener({[this](Status status) { netStatusHandler(status); },
                                   [this](ErrorKind kind) { netErrorHandler(kind); }});
        const entity::UserEntity& player = *context_.player;
        srServerCon_->connect(
            roomUrl(player.getMediaServerUrl(), player.getProjectname(), std::to_string(tableId)),
            {static_cast<double>(player.getUid()), std::string(kConnectVersion)});
    });
}

void RtmpVoiceRoom::netStatusHandler(Status status) {
    // A refusal, a failure or a loss changes nothing: the refresh entry stays as it is.
    if (status != Status::Connected) {
        return;
    }
    dropping("taking the connection", [&] {
        // Must precede playVideo below, which only remembers the name while there is no play
        // stream.
        connectStream();
        if (context_.screen) {
            context_.screen->showRefreshBtn();
        }
    });
    // Outside the step above, so a screen that fails to show its button does not cost the player
    // the sound. The argument is liveName_ itself, which playVideo assigns to itself without harm.
    playVideo(liveName_);
}

void RtmpVoiceRoom::netErrorHandler(ErrorKind kind) {
    dropping("reporting", [&] {
        if (context_.prompt) {
            context_.prompt(std::string(codeOf(kind)));
        }
    });
}

void RtmpVoiceRoom::connectStream() {
    srServerCon_->openStreams(kBufferMs);
}

void RtmpVoiceRoom::playVideo(const std::string& liveName) {
    // An empty name leaves the remembered speaker and the running playback as they are.
    if (liveName.empty()) {
        return;
    }
    // Asked for while the room opens, it plays once the room accepts.
    liveName_ = liveName;
    if (!srServerCon_ || !srServerCon_->hasPlayStream()) {
        return;
    }
    dropping("playing", [&] { srServerCon_->play(streamName(liveName, tableId_)); });
}

void RtmpVoiceRoom::publicVideo(const std::string& liveName) {
    // Ending the previous turn first restores the volume. With a volume of 0.8, a second turn in a
    // row would otherwise save the muted 0 as playSoundValue_, and the 0.8 would be lost.
    closePublicVideo();
    if (!srServerCon_ || !srServerCon_->hasPublishStream()) {
        return;
    }
    dropping("taking the microphone", [&] {
        // A publish stream outlives its connection; with none up the device stays closed.
        if (devices_ == nullptr || !srServerCon_->connected()) {
            return;
        }
        microphone_ = devices_->defaultMicrophone();
        if (microphone_) {
            srServerCon_->attachMicrophone(microphone_);
            followMicrophoneLevel();
        }
    });
    dropping("publishing", [&] {
        srServerCon_->publishLive(streamName(liveName, tableId_));
        // Read before muting, as this is the value closePublicVideo gives back.
        playSoundValue_ = srServerCon_->playVolume();
        srServerCon_->setPlayVolume(0);
        // Set last, so a failure further up leaves no volume marked for restoring.
        muted_ = true;
    });
}

void RtmpVoiceRoom::followMicrophoneLevel() {
    levelFrames_ = context_.loop.onFrame([this] {
        if (microphone_) {
            setProgBarValue(microphone_->activityLevel());
        }
    });
}

void RtmpVoiceRoom::setProgBarValue(int value) {
    dropping("showing the level", [&] {
        if (context_.screen) {
            context_.screen->setProgBarValue(value);
        }
    });
}

void RtmpVoiceRoom::closePublicVideo() {
    // The frame handler goes first, so that no later frame overwrites the 0 shown below. These
    // three lines run even without a connection.
    levelFrames_.reset();
    microphone_.reset();
    setProgBarValue(0);
    if (!srServerCon_ || !srServerCon_->hasPublishStream()) {
        return;
    }
    dropping("stopping the microphone", [&] {
        srServerCon_->closePublish();
        // Only a volume this room took away is given back: before the first turn there is none.
        if (std::exchange(muted_, false)) {
            srServerCon_->setPlayVolume(playSoundValue_);
        }
    });
}

bool RtmpVoiceRoom::isConnected() const {
    return srServerCon_ && srServerCon_->connected();
}

void RtmpVoiceRoom::clearUserNetStream(const std::string& liveName) {
    if (!isConnected()) {
        return;
    }
    dropping("clearing the stream",
             [&] { srServerCon_->call(kClearStreamMethod, {streamName(liveName, tableId_)}); });
}

void RtmpVoiceRoom::closeNetConnect() {
    dropping("releasing the play stream", [&] {
        if (srServerCon_ && srServerCon_->hasPlayStream()) {
            srServerCon_->releasePlay();
        }
    });
    // Comes before close(), because ending the turn still works on the client's publish stream.
    closePublicVideo();
    dropping("closing", [&] {
        if (srServerCon_) {
            // The client object is kept, and the next connectMediaServer reuses it.
            srServerCon_->close();
            srServerCon_->setListener({});
        }
    });
}

}  // namespace zado::userplayer
