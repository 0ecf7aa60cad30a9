#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/bytes/Bytes.h"

namespace platform {

// The voice in RTMP audio messages: FLV audio tags of Speex wideband (codec id 11, 16 kHz mono,
// 20 ms frames of 320 samples), one frame per tag. The encoder and decoder keep the codec's
// state between frames; each is used by one thread at a time.
class SpeexAudioTag {
public:
    static constexpr std::size_t kFrameSamples = 320;
    // Codec id 11 in the high nibble; rate 0, 16-bit, mono as a Speex tag must say.
    static constexpr uint8_t kHeader = 0xB2;

    class Encoder {
    public:
        Encoder();
        ~Encoder();
        Encoder(const Encoder&) = delete;
        Encoder& operator=(const Encoder&) = delete;
        // One tag for one frame of kFrameSamples samples.
        Bytes encode(std::span<const int16_t, kFrameSamples> frame);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    class Decoder {
    public:
        Decoder();
        ~Decoder();
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;
        // The samples of every frame of the tag; empty for a tag of another codec or one the
        // codec refuses.
        std::vector<int16_t> decode(std::span<const uint8_t> tag);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    static bool isSpeex(std::span<const uint8_t> tag);
};

}  // namespace platform
