/*
 * Takes an RTMP URL apart and builds the bodies of the client's commands and of one user control
 * event. The parsed address supplies the host and port to dial and the app and tcUrl that the
 * connect command repeats to the server. The command bodies share one layout: a name, a
 * transaction number, a command object or null, then the arguments. Nothing is sent or remembered
 * here; chunk stream, message type and stream id are the caller's choice.
 */
#include "platform/voice/RtmpCommands.h"

#include <charconv>

#include "platform/bytes/BigEndian.h"

namespace platform {

namespace {

constexpr std::string_view kScheme = "rtmp://";
constexpr double kNoTransaction = 0;
constexpr int kHighestPort = 65535;
// What a desktop player of the same era announces; servers only log it.
constexpr std::string_view kFlashVersion = "LNX 11,2,202,235";
constexpr double kCapabilities = 15;
// Speex among the audio codecs (bit 0x0800 and the common ones), no video codec of note.
constexpr double kAudioCodecs = 3575;
constexpr double kVideoCodecs = 252;
constexpr double kVideoFunction = 1;
constexpr double kObjectEncodingAmf0 = 0;
// Play from the live stream, or a recording when there is none.
constexpr double kPlayLiveOrRecorded = -2;
constexpr uint32_t kSetBufferLength = 3;

// Starts a command that expects no tracked result: its name, transaction 0, and null where the
// command object stands. Callers append their arguments in the order the server reads them.
AmfWriter streamCommand(std::string_view name) {
    AmfWriter writer;
    writer.string(name).number(kNoTransaction).null();
    return writer;
}

}  // namespace

std::optional<RtmpAddress> RtmpAddress::parse(std::string_view url) {
    if (!url.starts_with(kScheme)) {
        return std::nullopt;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    // A URL without a slash after the host, or with nothing behind it, names no application and is
    // refused.
    if (slash == std::string_view::npos || slash + 1 == rest.size()) {
        return std::nullopt;
    }
    std::string_view authority = rest.substr(0, slash);
    RtmpAddress address;
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        int port = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The number has to reach the end of the digits, so "19x" is refused, as are an empty
        // port, 0 and 65536.
        if (error != std::errc{} || end != digits.data() + digits.size() || port <= 0 ||
            port > kHighestPort) {
            return std::nullopt;
        }
        address.port = port;
        authority = authority.substr(0, colon);
    }
    // Checked after the port is cut off, so that ":1936" alone is refused as well.
    if (authority.empty()) {
        return std::nullopt;
    }
    address.host = std::string(authority);
    address.app = std::string(rest.substr(slash + 1));
    address.tcUrl = std::string(url);
    return address;
}

Bytes RtmpCommands::connect(const RtmpAddress& address, const std::vector<AmfValue>& arguments) {
    AmfWriter writer;
    writer.string("connect")
        .number(kConnectTransaction)
        .beginObject()
        .textProperty("app", address.app)
        .textProperty("flashVer", kFlashVersion)
        .textProperty("tcUrl", address.tcUrl)
        .booleanProperty("fpad", false)
        .numberProperty("capabilities", kCapabilities)
        .numberProperty("audioCodecs", kAudioCodecs)
        .numberProperty("videoCodecs", kVideoCodecs)
        .numberProperty("videoFunction", kVideoFunction)
        .numberProperty("objectEncoding", kObjectEncodingAmf0)
        .endObject();
    // Extra arguments follow the command object directly, in the caller's order.
    for (const AmfValue& argument : arguments) {
        writer.value(argument);
    }
    return writer.take();
}

Bytes RtmpCommands::createStream(double transaction) {
    AmfWriter writer;
    writer.string("createStream").number(transaction).null();
    return writer.take();
}

Bytes RtmpCommands::publishLive(std::string_view streamName) {
    return streamCommand("publish").string(streamName).string("live").take();
}

Bytes RtmpCommands::play(std::string_view streamName) {
    return streamCommand("play").string(streamName).number(kPlayLiveOrRecorded).take();
}

Bytes RtmpCommands::closeStream() {
    return streamCommand("closeStream").take();
}

Bytes RtmpCommands::deleteStream(double streamId) {
    return streamCommand("deleteStream").number(streamId).take();
}

Bytes RtmpCommands::call(std::string_view method, const std::vector<AmfValue>& arguments) {
    AmfWriter writer = streamCommand(method);
    for (const AmfValue& argument : arguments) {
        writer.value(argument);
    }
    return writer.take();
}

// The body is ten bytes: two for the event type, four for the stream and four for the
// milliseconds.
Bytes RtmpCommands::setBufferLength(uint32_t streamId, uint32_t bufferMs) {
    Bytes event;
    appendBigEndian(event, kSetBufferLength, 2);
    appendBigEndian(event, streamId, 4);
    appendBigEndian(event, bufferMs, 4);
    return event;
}

}  // namespace platform
