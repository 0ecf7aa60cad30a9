// Masking one received chat line against the built-in banned-word list, beside a plain
// Aho-Corasick pass over the same words that stars what it finds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <queue>
#include <string>
#include <vector>

#include "zado/util/ChatUtil.h"

namespace {

// 60 characters of mixed Chinese and Latin text holding three banned words.
const std::string kLineWithWords =
    "大家好，今天这局打得真不错，那个傻逼又在乱投票，fuck this game "
    "加我QQ领免费金币哈哈哈哈!!好好玩吧朋友";
// 60 characters that hold no banned word.
const std::string kCleanLine =
    "大家好，今天这局打得真不错，我觉得三号是卧底，大家一起投他吧 let us vote three now ok!!!!!";

void maskLine(benchmark::State& state, const std::string& line) {
    zado::util::ChatUtil::getChatToFilter(line);  // builds the list once, outside the timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(zado::util::ChatUtil::getChatToFilter(line));
    }
}

void BM_MaskLineWithBannedWords(benchmark::State& state) {
    maskLine(state, kLineWithWords);
}
void BM_MaskCleanLine(benchmark::State& state) {
    maskLine(state, kCleanLine);
}

void BM_CheckFilterChat(benchmark::State& state) {
    // An untimed first call, so that any work done only once stays out of the figures.
    zado::util::ChatUtil::checkFilterChat(kCleanLine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zado::util::ChatUtil::checkFilterChat(kCleanLine));
    }
}

// The bare reference: an automaton over the bytes the list's words hold (the others share one
// class), one pass over the line marking the bytes of every word found, then each marked
// character written as one "*". It knows nothing of the list's order or of words written with
// stars.
class PlainAhoCorasick {
public:
    // Builds the automaton in three steps: number the bytes the words use, lay the words out as a
    // trie, then walk it breadth first to add the fail links and fill the missing edges.
    // Afterwards the tables do not change, so mask can be const.
    explicit PlainAhoCorasick(const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            for (const unsigned char byte : word) {
                if (byteClass_[byte] == 0) {
                    // Numbers start at 1, leaving 0 for every byte no word holds. The words "ab"
                    // and "bc" give a = 1, b = 2, c = 3, and the increment after the loop makes 4
                    // classes.
                    byteClass_[byte] = static_cast<std::uint8_t>(++classes_);
                }
            }
        }
        ++classes_;
        // The root, state 0. It must come after classes_ is final, because each state's row in
        // next_ is that wide.
        addState();
        for (const std::string& word : words) {
            std::uint32_t state = 0;
            for (const unsigned char byte : word) {
                const std::size_t edge = state * classes_ + byteClass_[byte];
                // While the trie is built, 0 means no edge yet: no edge can lead back to the root.
                if (next_[edge] == 0) {
                    const std::uint32_t added = addState();  // moves next_
                    next_[edge] = added;
                }
                state = next_[edge];
            }
            longest_[state] =
                std::max<std::uint32_t>(longest_[state], static_cast<std::uint32_t>(word.size()));
        }
        std::queue<std::uint32_t> pending;
        // The root's children keep fail link 0, and its empty edges stay 0, so a byte that starts
        // no word leaves the scan at the root.
        for (std::size_t c = 0; c < classes_; ++c) {
            if (next_[c] != 0) {
                pending.push(next_[c]);
            }
        }
        while (!pending.empty()) {
            const std::uint32_t state = pending.front();
            pending.pop();
            // A fail state is shallower and so was finished earlier in this order. With "abcd" and
            // "bc", the state for "abc" ends no word itself but takes 2 from "bc".
            longest_[state] = std::max(longest_[state], longest_[fail_[state]]);
            for (std::size_t c = 0; c < classes_; ++c) {
                std::uint32_t& child = next_[state * classes_ + c];
                if (child != 0) {
                    fail_[child] = next_[fail_[state] * classes_ + c];
                    pending.push(child);
                } else {
                    // Borrowing the fail state's edge completes the row, so mask makes one lookup
                    // per byte and never follows fail links. No state is added here, so the
                    // reference into next_ stays valid.
                    child = next_[fail_[state] * classes_ + c];
                }
            }
        }
    }

    // Scans once for the earliest start of any found word, and returns a copy if there is none.
    // Otherwise it scans again to mark the bytes and then writes the result.
    std::string mask(const std::string& text) const {
        std::string out;
        out.reserve(text.size());
        std::size_t maskedFrom = text.size();
        std::uint32_t state = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            state = next_[state * classes_ + byteClass_[static_cast<unsigned char>(text[i])]];
            if (longest_[state] != 0) {
                // A word of 6 bytes ending at i = 8 starts at 8 + 1 - 6 = 3. A start is always
                // below text.size(), which can therefore stand for nothing found.
                maskedFrom = std::min(maskedFrom, i + 1 - longest_[state]);
            }
        }
        if (maskedFrom == text.size()) {
            out = text;
            return out;
        }
        out.assign(text, 0, maskedFrom);
        std::vector<bool> masked(text.size(), false);
        state = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            state = next_[state * classes_ + byteClass_[static_cast<unsigned char>(text[i])]];
            // Marking the longest word ending here also covers the shorter ones that end at the
            // same byte. Overlapping words simply join.
            for (std::size_t back = 0; back < longest_[state]; ++back) {
                masked[i - back] = true;
            }
        }
        for (std::size_t i = maskedFrom; i < text.size(); ++i) {
            // UTF-8 continuation bytes have the form 10xxxxxx. Only a character's first byte
            // writes a star and the masked rest are dropped, so two Chinese characters of three
            // bytes each become two stars.
            const bool head = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
            if (!masked[i]) {
                out += text[i];
            } else if (head) {
                out += '*';
            }
        }
        return out;
    }

private:
    // Grows all three tables together, one row or one entry per state, so a state's number indexes
    // each of them.
    std::uint32_t addState() {
        next_.resize(next_.size() + classes_, 0);
        fail_.push_back(0);
        longest_.push_back(0);
        return static_cast<std::uint32_t>(fail_.size() - 1);
    }

    std::array<std::uint8_t, 256> byteClass_{};
    std::size_t classes_ = 0;
    // One row of classes_ entries per state: with 4 classes, state 2 on class 3 is entry 2 * 4 + 3
    // = 11.
    std::vector<std::uint32_t> next_;
    std::vector<std::uint32_t> fail_;
    std::vector<std::uint32_t> longest_;  // of the words ending at a state, suffixes included
};

const PlainAhoCorasick& plainMatcher() {
    static const PlainAhoCorasick matcher = [] {
        std::ifstream list(std::filesystem::path(ZADO_SOURCE_DIR) / "data" / "banned_words.txt");
        std::vector<std::string> words;
        for (std::string line; std::getline(list, line);) {
            // getline leaves the carriage return of a CRLF line, which would otherwise become part
            // of the word and prevent a match.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!line.empty()) {
                words.push_back(line);
            }
        }
        return PlainAhoCorasick(words);
    }();
    return matcher;
}

void maskLineBare(benchmark::State& state, const std::string& line) {
    const PlainAhoCorasick& matcher = plainMatcher();
    // The times are comparable only if both give the same text, so this is checked before timing.
    // The matcher is also built by then.
    if (matcher.mask(line) != zado::util::ChatUtil::getChatToFilter(line)) {
        state.SkipWithError("the reference masks the line otherwise");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(matcher.mask(line));
    }
}

void BM_MaskLineWithBannedWordsBare(benchmark::State& state) {
    maskLineBare(state, kLineWithWords);
}
void BM_MaskCleanLineBare(benchmark::State& state) {
    maskLineBare(state, kCleanLine);
}

// Each benchmark runs ten times and reports only the aggregates, such as mean and deviation, with
// each reference right after its counterpart.
BENCHMARK(BM_MaskLineWithBannedWords)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MaskLineWithBannedWordsBare)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MaskCleanLine)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MaskCleanLineBare)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckFilterChat)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
