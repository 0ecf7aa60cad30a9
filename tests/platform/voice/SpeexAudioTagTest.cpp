/*
 * Sends a generated tone through the Speex tag encoder and decoder, feeds the decoder tags it
 * cannot use, and checks the loudness scale. The codec is lossy, so the round trip is judged by
 * frame sizes and a loudness range, not by equal samples. One encoder and one decoder serve the
 * whole tone, as both carry state from frame to frame.
 */
#include "platform/voice/SpeexAudioTag.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/voice/ActivityLevel.h"
#include "platform/voice/ToneMicrophone.h"

using namespace platform;

namespace {

std::vector<int16_t> toneFrames(std::size_t frames) {
    ToneMicrophone microphone;
    std::vector<int16_t> samples;
    // The microphone adds to the vector in amounts of its own, so the loop may overshoot and the
    // resize cuts back to whole frames.
    while (samples.size() < frames * SpeexAudioTag::kFrameSamples) {
        microphone.read(samples);
    }
    samples.resize(frames * SpeexAudioTag::kFrameSamples);
    return samples;
}

TEST(SpeexAudioTagTest, ATonePassesTheCodecAudibleInSpeexTags) {
    const std::vector<int16_t> tone = toneFrames(10);
    SpeexAudioTag::Encoder encoder;
    SpeexAudioTag::Decoder decoder;
    std::vector<int16_t> decoded;
    for (std::size_t at = 0; at < tone.size(); at += SpeexAudioTag::kFrameSamples) {
        // first<> needs a full frame behind the offset, which holds because toneFrames returns a
        // whole multiple of the frame size.
        const Bytes tag =
            encoder.encode(std::span(tone).subspan(at).first<SpeexAudioTag::kFrameSamples>());
        ASSERT_GT(tag.size(), 1u);
        // In an FLV audio tag the upper four bits name the codec, and 0xB is 11, Speex.
        EXPECT_EQ(tag[0], 0xB2);
        const auto samples = decoder.decode(tag);
        EXPECT_EQ(samples.size(), SpeexAudioTag::kFrameSamples);
        decoded.insert(decoded.end(), samples.begin(), samples.end());
    }
    // The codec's start-up aside, the tone comes out near its own loudness (half of full scale).
    const auto settled = std::span(decoded).subspan(decoded.size() / 2);
    EXPECT_GT(ActivityLevel::of(settled), 30);
    EXPECT_LT(ActivityLevel::of(settled), 80);
}

TEST(SpeexAudioTagTest, TagsOfOtherCodecsEmptyTagsAndNoiseGiveNoSoundAndNoFault) {
    SpeexAudioTag::Decoder decoder;
    EXPECT_TRUE(decoder.decode(Bytes{}).empty());
    EXPECT_TRUE(decoder.decode(Bytes{0xB2}).empty());
    // MP3 and AAC tags.
    EXPECT_TRUE(decoder.decode(Bytes{0x2F, 0x11, 0x22, 0x33}).empty());
    EXPECT_TRUE(decoder.decode(Bytes{0xAF, 0x01, 0x22}).empty());
    Bytes noise(4000);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    // With a Speex header byte the noise gets past the codec check and reaches the decoding
    // itself. What it yields is not fixed, so just an upper bound is tested.
    noise[0] = 0xB2;
    EXPECT_LE(decoder.decode(noise).size(), 50 * SpeexAudioTag::kFrameSamples);
}

TEST(ActivityLevelTest, ThePeakOfTheSamplesOnAScaleOfAHundred) {
    const std::vector<int16_t> silence(100, 0);
    // The lowest sample has no positive counterpart in 16 bits, so its magnitude must be taken in
    // a wider type to reach 100.
    const std::vector<int16_t> full = {0, -32768, 5};
    const std::vector<int16_t> half = {16384, -100};
    EXPECT_EQ(ActivityLevel::of(silence), 0);
    EXPECT_EQ(ActivityLevel::of(full), 100);
    EXPECT_EQ(ActivityLevel::of(half), 50);
    EXPECT_EQ(ActivityLevel::of({}), 0);
}

}  // namespace
