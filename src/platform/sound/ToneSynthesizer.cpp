/*
 * Builds a whole WAV file in memory from a name: frequencyFor hashes the name to a pitch, and
 * waveFor writes a 44-byte header followed by a faded sine wave at that pitch.
 */
#include "platform/sound/ToneSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

// Writes the low byte first whatever the host's byte order: 22050 (0x5622) in width 4 becomes 22
// 56 00 00.
void putLittleEndian(Bytes& out, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void putTag(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

double ToneSynthesizer::frequencyFor(const std::string& name) {
    uint32_t hash = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // The remainder runs from 0 to 999, so dividing by 999 makes both end pitches reachable; 500
    // gives about 605.3 Hz.
    return kLowestHz + (kHighestHz - kLowestHz) * (hash % 1000) / 999.0;
}

Bytes ToneSynthesizer::waveFor(const std::string& name) {
    // 22050 * 300 / 1000 is 6615 samples, hence 13230 data bytes.
    constexpr int kSamples = kSampleRate * kDurationMs / 1000;
    constexpr int kFadeSamples = kSampleRate / 100;  // 10 ms in and out, so the tone never clicks
    constexpr uint32_t kDataBytes = kSamples * 2;
    const double step = 2.0 * std::numbers::pi * frequencyFor(name) / kSampleRate;

    Bytes wave;
    wave.reserve(44 + kDataBytes);
    putTag(wave, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 13274 bytes in all, less 8, is
    // 13266.
    putLittleEndian(wave, 36 + kDataBytes, 4);
    putTag(wave, "WAVE");
    putTag(wave, "fmt ");
    putLittleEndian(wave, 16, 4);  // format chunk size
    putLittleEndian(wave, 1, 2);   // PCM
    putLittleEndian(wave, 1, 2);   // mono
    putLittleEndian(wave, kSampleRate, 4);
    putLittleEndian(wave, kSampleRate * 2, 4);  // bytes per second
    putLittleEndian(wave, 2, 2);                // bytes per frame
    putLittleEndian(wave, 16, 2);               // bits per sample
    putTag(wave, "data");
    putLittleEndian(wave, kDataBytes, 4);
    for (int i = 0; i < kSamples; ++i) {
        // Over 220 samples the gain climbs from 0 (0.5 at sample 110) to 1, and it falls back to 0
        // at the last sample.
        const double envelope = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                          static_cast<double>(kSamples - 1 - i) / kFadeSamples});
        const auto sample =
            static_cast<int16_t>(std::lround(0.4 * 32767 * envelope * std::sin(step * i)));
        putLittleEndian(wave, static_cast<uint16_t>(sample), 2);
    }
    return wave;
}

}  // namespace platform
