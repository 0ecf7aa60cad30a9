/*
 * Turns the judge's announcements into events and sound cues. `classify` searches a text for the
 * fragments of one table, and `cue` reads the same table the other way, from event to sound.
 * Knocked-out announcements have an empty cue there, because `knockedOutCues` makes one cue for
 * each seat named before the fragment.
 */
#include "zado/socketdata/JudgeText.h"

#include <array>
#include <charconv>

namespace zado::socketdata {
namespace {

constexpr std::string_view kKnockedOut = "玩家被击倒了";
constexpr std::string_view kSeatSeparator = "、";
constexpr std::string_view kSeatSuffix = "号";

struct Fragment {
    std::string_view text;
    JudgeText::Event event;
    std::string_view cue;
};

// The row order matters when a text holds several fragments: the earliest row wins, wherever its
// fragment stands in the text. The first row shares its constant with `knockedOutCues`, so both
// agree on what a knock-out is.
constexpr std::array<Fragment, 8> kFragments{{
    {kKnockedOut, JudgeText::Event::KnockedOut, ""},
    {"卧底和侦探都出来行动吧", JudgeText::Event::NightBegins, "TianHeiLe"},
    {"游戏已经开始30秒后进入天黑", JudgeText::Event::GameBegun, "KaiJu"},
    {"请开始投票", JudgeText::Event::VoteBegins, "KaiShiTouPiao"},
    {"玩家现在开始辩论", JudgeText::Event::DebateBegins, "PKSound"},
    {"玩家现在开始场外辩论", JudgeText::Event::OutsideDebateBegins, "CWPKSound"},
    {"卧底胜利了", JudgeText::Event::KillersWon, "ShaShouSheng"},
    {"侦探和平民胜利", JudgeText::Event::DetectivesWon, "JingSheng"},
}};

bool isShownSeatNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing the end refuses trailing characters as in "3a", and the last test refuses "03". An
    // empty text already fails in from_chars, so front() is never reached for it.
    return error == std::errc{} && end == text.data() + text.size() && number >= 1 &&
           number <= 16 && text.front() != '0';
}

}  // namespace

JudgeText::Event JudgeText::classify(std::string_view text) {
    for (const Fragment& fragment : kFragments) {
        if (text.find(fragment.text) != std::string_view::npos) {
            return fragment.event;
        }
    }
    return Event::None;
}

std::string_view JudgeText::cue(Event event) {
    for (const Fragment& fragment : kFragments) {
        if (fragment.event == event) {
            return fragment.cue;
        }
    }
    return {};
}

bool JudgeText::countsUnreadTeamLine(Event event) {
    return event == Event::KnockedOut || event == Event::NightBegins;
}

std::vector<std::string> JudgeText::knockedOutCues(std::string_view text) {
    const std::size_t end = text.find(kKnockedOut);
    std::vector<std::string> cues;
    if (end == std::string_view::npos) {
        return cues;
    }
    // For "3号、12号玩家被击倒了" this leaves "3号、12号", which the loop splits into "3号" and "12号" and cuts
    // down to "3" and "12".
    std::string_view seats = text.substr(0, end);
    while (!seats.empty()) {
        const std::size_t separator = seats.find(kSeatSeparator);
        const std::string_view piece = seats.substr(0, separator);
        // Without the suffix find gives npos and the whole piece is tested, so a bare "3" counts
        // too.
        const std::string_view number = piece.substr(0, piece.find(kSeatSuffix));
        if (isShownSeatNumber(number)) {
            cues.push_back("BeiSha" + std::string(number));
        }
        seats = separator == std::string_view::npos
                    ? std::string_view{}
                    : seats.substr(separator + kSeatSeparator.size());
    }
    return cues;
}

}  // namespace zado::socketdata
