/*
 * Holds CueTable against three sources: a list of expected cues written out here, the art
 * manifest, and the WAV files the build produces. The expected list and the manifest are both
 * checked to have 42 cues found in the table. Finding a cue needs its exact name, whereas the gap
 * after a name is decided by the fragments it contains, so names that are no cue still get a gap.
 * The fixture opens the static ArtLibrary on the source tree's assets for each test and resets it
 * afterwards.
 */
#include "zado/sound/CueTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/sound/SoundFolder.h"

namespace zado::sound {
namespace {

// An empty track means that the cue brings no music.
struct CueCase {
    std::string name;
    int64_t gapMs;
    std::string track;
};

// Ten single cues and two for each of 16 seats: 10 + 2 * 16 = 42, the count the tests expect.
std::vector<CueCase> everyCue() {
    std::vector<CueCase> cues = {
        {"KaiJu", 9000, ""},
        {"TianHeiLe", 5000, "TianHeiBGSound"},
        {"XunMengChaRen", 4000, ""},
        {"YiYanShiJian", 3000, "YiYanBGSound"},
        {"JingSheng", 1000, ""},
        {"KaiShiTouPiao", 1000, "TouPiaoBGSound"},
        {"PKSound", 1200, "PKBGSound"},
        {"ShaShouSheng", 1000, ""},
        {"CWPKSound", 1800, "PKBGSound"},
        {"ZiYouFaYan", 3000, "ZiYouFaYanBGSound"},
    };
    // Seats count from 1, so BeiSha0 and BeiSha17 are not cues.
    for (int seat = 1; seat <= 16; ++seat) {
        cues.push_back({"BeiSha" + std::to_string(seat), 2000, ""});
        cues.push_back({"FaYan" + std::to_string(seat), 3000, ""});
    }
    return cues;
}

class CueTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    }
    void TearDown() override { platform::ArtLibrary::reset(); }
};

TEST_F(CueTableTest, EveryCueHasItsGapAndTrackAndAnEmbeddedSound) {
    const auto cues = everyCue();
    ASSERT_EQ(cues.size(), 42u);
    for (const auto& expected : cues) {
        SCOPED_TRACE(expected.name);
        const CueTable::Cue* cue = CueTable::find(expected.name);
        ASSERT_NE(cue, nullptr);
        EXPECT_EQ(cue->track, expected.track);
        EXPECT_EQ(CueTable::gapAfterMs(expected.name), expected.gapMs);
        EXPECT_EQ(platform::ArtLibrary::soundCue(expected.name), platform::SymbolKind::Cue);
        if (!expected.track.empty()) {
            EXPECT_EQ(platform::ArtLibrary::soundCue(expected.track), platform::SymbolKind::Track);
        }
    }
}

// The reverse direction: a cue added to the manifest but not to the table fails here.
TEST_F(CueTableTest, EveryCueOfTheArtManifestIsInTheTable) {
    int cueRows = 0;
    for (const auto& entry : platform::ArtLibrary::manifest().entries()) {
        if (entry.kind == platform::SymbolKind::Cue) {
            ++cueRows;
            EXPECT_NE(CueTable::find(entry.name), nullptr) << entry.name;
        }
    }
    EXPECT_EQ(cueRows, 42);
}

// The build speaks every cue and composes every track in the mixer's own format.
TEST_F(CueTableTest, EveryCueAndTrackHasASoundOfTheBuild) {
    const auto lookup =
        platform::SoundFolder::lookupIn(std::filesystem::path(ZADO_BINARY_DIR) / "sounds");
    // A failed ASSERT leaves only this lambda, so the loop below still checks the remaining names.
    const auto wave = [&](const std::string& name, int64_t shortestMs) {
        SCOPED_TRACE(name);
        const auto bytes = lookup(name);
        ASSERT_TRUE(bytes);
        // The header takes 44 bytes. More than that proves there is sample data and makes the
        // fixed offsets read below valid.
        ASSERT_GT(bytes->size(), 44u);
        // Puts together a little-endian number: the bytes 0x22, 0x56, 0, 0 at offset 24 give
        // 0x5622 = 22050.
        const auto field = [&](std::size_t at, std::size_t size) {
            uint32_t value = 0;
            for (std::size_t i = 0; i < size; ++i) {
                value |= uint32_t{(*bytes)[at + i]} << (8 * i);
            }
            return value;
        };
        EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes->begin() + 8, bytes->begin() + 12), "WAVE");
        EXPECT_EQ(field(22, 2), 1u);      // mono
        EXPECT_EQ(field(24, 4), 22050u);  // the mixer's rate
        EXPECT_EQ(field(34, 2), 16u);     // bits a sample
        // Two bytes a sample make 44100 bytes a second, so 500 ms need at least 22050 bytes of
        // data. The size is widened to 64 bits before the multiplication so that a long track
        // cannot overflow.
        EXPECT_GE(static_cast<int64_t>(field(40, 4)) * 1000 / (22050 * 2), shortestMs);
    };
    for (const auto& cue : everyCue()) {
        wave(cue.name, 500);
        if (!cue.track.empty()) {
            wave(cue.track, 10000);
        }
    }
    // The lookup takes bare names only: neither a path leading back to an existing sound nor a
    // name with its extension is found.
    EXPECT_FALSE(lookup("../sounds/KaiJu"));
    EXPECT_FALSE(lookup("KaiJu.wav"));
}

// "First" is the order in which the fragments are tried, not their place in the name:
// KaiJuTianHeiLe waits 5000 for TianHeiLe, and FaYanBeiSha 2000 for BeiSha. CWPKSound has to be
// tried before PKSound, which it contains, or XCWPKSound would wait 1200 instead of 1800. Case
// counts, so beisha1 matches nothing.
TEST_F(CueTableTest, OtherNamesAreNoCuesButWaitByTheFirstFragmentTheyContain) {
    const struct {
        const char* name;
        int64_t gapMs;
    } cases[] = {
        {"BeiSha", 2000},
        {"BeiSha0", 2000},
        {"BeiSha17", 2000},
        {"BeiSha01", 2000},
        {"BeiSha1 ", 2000},
        {"../BeiSha1", 2000},
        {"BeiSha1.wav", 2000},
        {"beisha1", CueTable::kShortestGapMs},
        {"", CueTable::kShortestGapMs},
        {"TianHeiBGSound", CueTable::kShortestGapMs},
        {"PKBGSound", CueTable::kShortestGapMs},
        {"ZiYouFaYanBGSound", 3000},
        {"KaiJuTianHeiLe", 5000},
        {"FaYanBeiSha", 2000},
        {"XCWPKSound", 1800},
        {"PKSound2", 1200},
        {"投票", CueTable::kShortestGapMs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CueTable::find(c.name), nullptr);
        EXPECT_EQ(CueTable::gapAfterMs(c.name), c.gapMs);
    }
}

}  // namespace
}  // namespace zado::sound
