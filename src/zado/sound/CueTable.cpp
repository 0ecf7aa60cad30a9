/*
 * Holds the fixed cue names with their background tracks and, apart from them, a list of name
 * fragments with waiting times. The two lookups differ: find needs the whole name, while
 * gapAfterMs takes the first fragment found anywhere in it, so a name can have a gap without being
 * a cue.
 */
#include "zado/sound/CueTable.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace zado::sound {
namespace {

using CueMap = std::map<std::string, CueTable::Cue, std::less<>>;

CueMap buildCues() {
    CueMap cues = {
        {"KaiJu", {}},
        {"TianHeiLe", {"TianHeiBGSound"}},
        {"XunMengChaRen", {}},
        {"YiYanShiJian", {"YiYanBGSound"}},
        {"JingSheng", {}},
        {"KaiShiTouPiao", {"TouPiaoBGSound"}},
        {"PKSound", {"PKBGSound"}},
        {"ShaShouSheng", {}},
        {"CWPKSound", {"PKBGSound"}},
        {"ZiYouFaYan", {"ZiYouFaYanBGSound"}},
    };
    // One knock-out and one speech-turn announcement per seat, numbered from 1.
    for (int seat = 1; seat <= CueTable::kSeatCount; ++seat) {
        // The seat number is not padded: "BeiSha1" to "BeiSha16" are cues, "BeiSha01" and
        // "BeiSha17" are not.
        cues.emplace("BeiSha" + std::to_string(seat), CueTable::Cue{});
        cues.emplace("FaYan" + std::to_string(seat), CueTable::Cue{});
    }
    return cues;
}

// Tested in this order: "CWPKSound" contains "PKSound", and "ZiYouFaYan" is meant to take the
// speech-turn gap.
constexpr std::array<std::pair<std::string_view, int64_t>, 11> kGapFragments = {{
    {"TianHeiLe", 5000},
    {"XunMengChaRen", 4000},
    {"KaiJu", 9000},
    {"BeiSha", 2000},
    {"FaYan", 3000},
    {"YiYanShiJian", 3000},
    {"JingSheng", 1000},
    {"KaiShiTouPiao", 1000},
    {"CWPKSound", 1800},
    {"PKSound", 1200},
    {"ShaShouSheng", 1000},
}};

}  // namespace

const CueTable::Cue* CueTable::find(std::string_view name) {
    // Built on the first call and not changed afterwards, so a returned pointer stays valid while
    // the program runs.
    static const CueMap cues = buildCues();
    const auto found = cues.find(name);
    return found == cues.end() ? nullptr : &found->second;
}

int64_t CueTable::gapAfterMs(std::string_view name) {
    for (const auto& [fragment, gapMs] : kGapFragments) {
        // For "FaYan12" the first four fragments miss and "FaYan" gives 3000.
        if (name.find(fragment) != std::string_view::npos) {
            return gapMs;
        }
    }
    return kShortestGapMs;
}

}  // namespace zado::sound
