#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/voice/AmfValue.h"
#include "platform/voice/Microphone.h"

namespace platform {

// One RTMP connection with one publish stream and one play stream, and calls of server
// methods. Every operation returns at once; what the server answers arrives later as an event
// on the loop thread. Operations that the connection's state does not allow do nothing.
class RtmpClient {
public:
    // What became of the connection.
    enum class Status { Connected, Rejected, Failed, Closed };
    // Failures beyond the connection's status: data the client cannot take (Async), a refusal
    // on grounds of access (Security), a failed write (Io). Their reasons go to the log: the
    // player is shown the kind alone.
    enum class ErrorKind { Async, Security, Io };
    struct Listener {
        std::function<void(Status)> status;
        std::function<void(ErrorKind)> error;
    };

    virtual ~RtmpClient() = default;

    // Replaces the listener; an empty one stops listening.
    virtual void setListener(Listener listener) = 0;
    // Closes what is open, then connects with the arguments after the command object.
    virtual void connect(const std::string& url, std::vector<AmfValue> arguments) = 0;
    // From the server's acceptance until the connection is closed or lost.
    virtual bool connected() const = 0;
    virtual void close() = 0;

    // New publish and play streams, each buffering bufferMs of sound.
    virtual void openStreams(int bufferMs) = 0;
    virtual bool hasPublishStream() const = 0;
    virtual bool hasPlayStream() const = 0;
    // The capture device whose sound the publish stream sends.
    virtual void attachMicrophone(std::shared_ptr<Microphone> microphone) = 0;
    virtual void publishLive(const std::string& streamName) = 0;
    // Stops publishing and drops the sound not sent yet; the publish stream stays.
    virtual void closePublish() = 0;
    // Plays the stream, in place of the one playing.
    virtual void play(const std::string& streamName) = 0;
    // The play stream is gone until the next openStreams.
    virtual void releasePlay() = 0;
    virtual double playVolume() const = 0;
    virtual void setPlayVolume(double volume) = 0;

    // A call of a server method whose result nobody awaits.
    virtual void call(const std::string& method, std::vector<AmfValue> arguments) = 0;
};

}  // namespace platform
