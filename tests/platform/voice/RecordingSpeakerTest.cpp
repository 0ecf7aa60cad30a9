#include "platform/voice/RecordingSpeaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace platform;

namespace {

// A sine of that pitch and loudness (a share of full scale) over that many samples at 16 kHz.
std::vector<int16_t> sine(double hz, double loudness, std::size_t count) {
    std::vector<int16_t> samples(count);
    for (std::size_t index = 0; index < count; ++index) {
        const double phase =
            2 * std::numbers::pi * hz * static_cast<double>(index) / Speaker::kSampleRate;
        samples[index] = static_cast<int16_t>(std::lround(loudness * 32767 * std::sin(phase)));
    }
    return samples;
}

// Plays the samples in pieces of that size, as the voice worker hands over decoded frames.
void playInPieces(RecordingSpeaker& speaker, const std::vector<int16_t>& samples,
                  std::size_t piece) {
    for (std::size_t at = 0; at < samples.size(); at += piece) {
        speaker.play(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
    }
}

TEST(RecordingSpeakerTest, ThePitchOfTheLatestQuarterSecondWhateverThePiecesItCameIn) {
    struct Case {
        const char* what;
        double hz;
        double loudness;
        std::size_t count;
        std::size_t piece;
        double heard;
    };
    const Case cases[] = {
        {"a tone in codec frames, the ring wrapped many times", 440, 0.5, 16000, 320, 440},
        {"a high tone in one piece longer than the window", 3000, 0.5, 9000, 9000, 3000},
        {"a quiet low tone in odd pieces", 100, 0.02, 5000, 77, 100},
        {"silence", 440, 0, 8000, 320, 0},
        {"less than two periods", 50, 0.5, 500, 320, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSpeaker speaker;
        playInPieces(speaker, sine(c.hz, c.loudness, c.count), c.piece);
        EXPECT_NEAR(speaker.frequencyHz(), c.heard, c.heard * 0.01);
        EXPECT_EQ(speaker.sampleCount(), static_cast<int64_t>(c.count));
    }
}

TEST(RecordingSpeakerTest, ThePitchFollowsTheLatestSoundAndNoiseNearZeroMakesNoPeriods) {
    RecordingSpeaker speaker;
    playInPieces(speaker, sine(440, 0.5, 8000), 320);
    playInPieces(speaker, sine(1000, 0.5, 8000), 320);
    EXPECT_NEAR(speaker.frequencyHz(), 1000, 10) << "the earlier tone has left the window";

    // A tone with a small fast ripple on top: the ripple crosses zero near each crossing of
    // the tone, which must count once.
    std::vector<int16_t> rippled = sine(440, 0.5, 8000);
    const std::vector<int16_t> ripple = sine(5000, 0.1, 8000);
    for (std::size_t index = 0; index < rippled.size(); ++index) {
        rippled[index] = static_cast<int16_t>(rippled[index] + ripple[index]);
    }
    playInPieces(speaker, rippled, 320);
    EXPECT_NEAR(speaker.frequencyHz(), 440, 5);

    playInPieces(speaker, std::vector<int16_t>(RecordingSpeaker::kPitchWindowSamples, 0), 320);
    EXPECT_EQ(speaker.frequencyHz(), 0) << "the tone ended a whole window ago";
}

}  // namespace
