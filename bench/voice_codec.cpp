// One second of 16 kHz mono voice through our codec path (Speex wideband frames in FLV audio
// tags, as the publish stream sends them and the play stream takes them), each way beside a
// bare reference that does the same work with libspeex directly. Each iteration is one second
// of sound: "coreShare" is the share of one core that the path takes for each second of sound
// (the goal is under 0.02; printed with an SI prefix, so "4.5m" is 0.45 %), and the ratio to
// the bare reference is the ratio of the two.
// Run: build/bench_voice_codec
#include <benchmark/benchmark.h>
#include <speex/speex.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "platform/voice/SpeexAudioTag.h"
#include "platform/voice/ToneMicrophone.h"

namespace {

using platform::SpeexAudioTag;

constexpr std::size_t kFrame = SpeexAudioTag::kFrameSamples;
constexpr std::size_t kSecond = 16000;
constexpr std::size_t kFramesPerSecond = kSecond / kFrame;
// What the path's encoder is set to, so that the bare reference does the same work.
constexpr int kQuality = 8;
constexpr std::size_t kLargestFrameBytes = 200;

double peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// The headless microphone's tone, one second of it.
std::vector<int16_t> toneSecond() {
    std::vector<int16_t> samples(kSecond);
    for (std::size_t index = 0; index < kSecond; ++index) {
        const double phase = 2 * std::numbers::pi * platform::ToneMicrophone::kFrequencyHz *
                             static_cast<double>(index) / static_cast<double>(kSecond);
        samples[index] = static_cast<int16_t>(
            std::lround(platform::ToneMicrophone::kAmplitude * 32767 * std::sin(phase)));
    }
    return samples;
}

std::span<const int16_t, kFrame> frameOf(const std::vector<int16_t>& second, std::size_t frame) {
    return std::span(second).subspan(frame * kFrame).first<kFrame>();
}

// The tags of one second of tone, as the play stream receives them.
std::vector<platform::Bytes> tagSecond() {
    const std::vector<int16_t> second = toneSecond();
    SpeexAudioTag::Encoder encoder;
    std::vector<platform::Bytes> tags;
    for (std::size_t frame = 0; frame < kFramesPerSecond; ++frame) {
        tags.push_back(encoder.encode(frameOf(second, frame)));
    }
    return tags;
}

void reportPerSecondOfSound(benchmark::State& state) {
    // One iteration is a second of sound: the inverted rate is core seconds per sound second.
    state.counters["coreShare"] = benchmark::Counter(
        1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peakRssKiB"] = peakRssKiB();
}

void BM_PathEncode(benchmark::State& state) {
    const std::vector<int16_t> second = toneSecond();
    SpeexAudioTag::Encoder encoder;
    for (auto _ : state) {
        for (std::size_t frame = 0; frame < kFramesPerSecond; ++frame) {
            benchmark::DoNotOptimize(encoder.encode(frameOf(second, frame)));
        }
    }
    reportPerSecondOfSound(state);
}

void BM_BareEncode(benchmark::State& state) {
    const std::vector<int16_t> second = toneSecond();
    void* codec = speex_encoder_init(speex_lib_get_mode(SPEEX_MODEID_WB));
    int quality = kQuality;
    speex_encoder_ctl(codec, SPEEX_SET_QUALITY, &quality);
    SpeexBits bits;
    speex_bits_init(&bits);
    std::array<spx_int16_t, kFrame> input{};
    std::array<char, kLargestFrameBytes> output{};
    for (auto _ : state) {
        for (std::size_t frame = 0; frame < kFramesPerSecond; ++frame) {
            const auto samples = frameOf(second, frame);
            std::copy(samples.begin(), samples.end(), input.begin());
            speex_bits_reset(&bits);
            speex_encode_int(codec, input.data(), &bits);
            benchmark::DoNotOptimize(
                speex_bits_write(&bits, output.data(), static_cast<int>(output.size())));
            benchmark::ClobberMemory();
        }
    }
    speex_bits_destroy(&bits);
    speex_encoder_destroy(codec);
    reportPerSecondOfSound(state);
}

void BM_PathDecode(benchmark::State& state) {
    const std::vector<platform::Bytes> tags = tagSecond();
    SpeexAudioTag::Decoder decoder;
    for (auto _ : state) {
        for (const platform::Bytes& tag : tags) {
            benchmark::DoNotOptimize(decoder.decode(tag));
        }
    }
    reportPerSecondOfSound(state);
}

void BM_BareDecode(benchmark::State& state) {
    const std::vector<platform::Bytes> tags = tagSecond();
    void* codec = speex_decoder_init(speex_lib_get_mode(SPEEX_MODEID_WB));
    SpeexBits bits;
    speex_bits_init(&bits);
    std::array<spx_int16_t, kFrame> output{};
    for (auto _ : state) {
        for (const platform::Bytes& tag : tags) {
            // Past the tag's one-byte header, as the path reads it.
            speex_bits_read_from(&bits,
                                 reinterpret_cast<char*>(const_cast<uint8_t*>(tag.data() + 1)),
                                 static_cast<int>(tag.size() - 1));
            speex_decode_int(codec, &bits, output.data());
            benchmark::DoNotOptimize(output.data());
            benchmark::ClobberMemory();
        }
    }
    speex_bits_destroy(&bits);
    speex_decoder_destroy(codec);
    reportPerSecondOfSound(state);
}

BENCHMARK(BM_BareEncode)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PathEncode)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareDecode)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PathDecode)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
