/*
 * Turns frames of samples into Speex audio tags and back. A tag is one header byte followed by the
 * packed codec bits. The encoder and the decoder each own a codec and a bit buffer, created
 * together and destroyed together, and the codec carries its state from one call to the next, so
 * frames must pass through in order.
 */
#include "platform/voice/SpeexAudioTag.h"

#include <speex/speex.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {

namespace {
constexpr uint8_t kCodecMask = 0xF0;
constexpr std::size_t kLargestFrameBytes = 200;
// A hostile tag cannot make a decoder produce more than a second of sound.
constexpr int kMostFramesPerTag = 50;
constexpr int kEncoderQuality = 8;
// The smallest wideband frame that can still hold a mode: fewer bits are the stuffing at a
// frame's end.
constexpr int kSmallestFrameBits = 5;
}  // namespace

struct SpeexAudioTag::Encoder::State {
    void* codec = nullptr;
    SpeexBits bits{};
};

SpeexAudioTag::Encoder::Encoder() : state_(std::make_unique<State>()) {
    state_->codec = speex_encoder_init(speex_lib_get_mode(SPEEX_MODEID_WB));
    if (state_->codec == nullptr) {
        throw std::runtime_error("the Speex encoder did not start");
    }
    int quality = kEncoderQuality;
    speex_encoder_ctl(state_->codec, SPEEX_SET_QUALITY, &quality);
    // Comes after the codec check: a constructor that throws runs no destructor, so nothing
    // initialised here would be freed.
    speex_bits_init(&state_->bits);
}

SpeexAudioTag::Encoder::~Encoder() {
    speex_bits_destroy(&state_->bits);
    speex_encoder_destroy(state_->codec);
}

Bytes SpeexAudioTag::Encoder::encode(std::span<const int16_t, kFrameSamples> frame) {
    // Speex takes a writable pointer and may overwrite its input, so it gets a copy.
    std::array<spx_int16_t, kFrameSamples> input{};
    std::copy(frame.begin(), frame.end(), input.begin());
    // Drops the bits of the previous frame; the codec's own state is kept.
    speex_bits_reset(&state_->bits);
    speex_encode_int(state_->codec, input.data(), &state_->bits);
    std::array<char, kLargestFrameBytes> output{};
    const int written = speex_bits_write(&state_->bits, output.data(), output.size());
    // The extra byte is the header: 70 bytes written give a tag of 71.
    Bytes tag(1 + static_cast<std::size_t>(written));
    tag[0] = kHeader;
    std::copy(output.begin(), output.begin() + written, tag.begin() + 1);
    return tag;
}

struct SpeexAudioTag::Decoder::State {
    void* codec = nullptr;
    SpeexBits bits{};
};

SpeexAudioTag::Decoder::Decoder() : state_(std::make_unique<State>()) {
    state_->codec = speex_decoder_init(speex_lib_get_mode(SPEEX_MODEID_WB));
    if (state_->codec == nullptr) {
        throw std::runtime_error("the Speex decoder did not start");
    }
    speex_bits_init(&state_->bits);
}

SpeexAudioTag::Decoder::~Decoder() {
    speex_bits_destroy(&state_->bits);
    speex_decoder_destroy(state_->codec);
}

std::vector<int16_t> SpeexAudioTag::Decoder::decode(std::span<const uint8_t> tag) {
    std::vector<int16_t> samples;
    // A header alone carries no frame and leaves the codec untouched.
    if (!isSpeex(tag) || tag.size() < 2) {
        return samples;
    }
    const auto payload = tag.subspan(1);
    // Copies the payload in and rewinds, so bits left over from an earlier tag are gone.
    speex_bits_read_from(&state_->bits,
                         const_cast<char*>(reinterpret_cast<const char*>(payload.data())),
                         static_cast<int>(payload.size()));
    std::array<spx_int16_t, kFrameSamples> frame{};
    // A tag may hold several frames back to back; 50 of them give 50 * 320 = 16000 samples.
    for (int count = 0;
         count < kMostFramesPerTag && speex_bits_remaining(&state_->bits) >= kSmallestFrameBits;
         ++count) {
        // Nonzero means the end of the stream or corrupt data; the frames decoded before it are
        // still returned.
        if (speex_decode_int(state_->codec, &state_->bits, frame.data()) != 0) {
            break;
        }
        samples.insert(samples.end(), frame.begin(), frame.end());
    }
    return samples;
}

bool SpeexAudioTag::isSpeex(std::span<const uint8_t> tag) {
    // Only the codec nibble counts: 0xB6 & 0xF0 is 0xB0 and passes, 0x2F gives 0x20 and does not.
    return !tag.empty() && (tag[0] & kCodecMask) == (kHeader & kCodecMask);
}

}  // namespace platform
