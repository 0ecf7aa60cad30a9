// Feeds arbitrary bytes to the RTMP chunk reader in pieces, as a socket may hand them over,
// and every message it puts together to the AMF0 reader and the Speex decoder, as the voice
// link does with what a media server sends. None may crash or hold more than its bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "platform/voice/AmfReader.h"
#include "platform/voice/RtmpChunkReader.h"
#include "platform/voice/SpeexAudioTag.h"

namespace {

constexpr uint8_t kAudioMessage = 8;
constexpr std::size_t kMostSamplesPerTag = 50 * platform::SpeexAudioTag::kFrameSamples;

int valuesIn(const platform::AmfNode& node) {
    int count = 1;
    for (const platform::AmfNode& child : node.properties) {
        count += valuesIn(child);
    }
    return count;
}

void check(const platform::RtmpMessage& message, platform::SpeexAudioTag::Decoder& decoder) {
    using zado::fuzz::require;
    require(message.body.size() <= platform::RtmpChunkReader::kMostMessageBytes);
    if (const auto values = platform::AmfReader::readAll(message.body)) {
        int count = 0;
        for (const platform::AmfNode& value : *values) {
            count += valuesIn(value);
        }
        require(count <= platform::AmfReader::kMostValues);
    }
    if (message.type == kAudioMessage) {
        const auto samples = decoder.decode(message.body);
        require(samples.size() <= kMostSamplesPerTag &&
                samples.size() % platform::SpeexAudioTag::kFrameSamples == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte sets the size of the pieces the rest arrives in.
    const std::size_t piece = std::size_t{data[0]} + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    platform::RtmpChunkReader reader;
    platform::SpeexAudioTag::Decoder decoder;
    bool broken = false;
    for (std::size_t at = 0; at < stream.size() && !broken; at += piece) {
        std::vector<platform::RtmpMessage> arrived;
        broken = !reader.read(stream.subspan(at, std::min(piece, stream.size() - at)), arrived);
        for (const platform::RtmpMessage& message : arrived) {
            check(message, decoder);
        }
    }
    std::vector<platform::RtmpMessage> after;
    zado::fuzz::require(!broken || (!reader.read(stream, after) && after.empty()));
    return 0;
}
