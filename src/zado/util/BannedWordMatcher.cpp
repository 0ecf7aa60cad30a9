#include "zado/util/BannedWordMatcher.h"

#include <algorithm>
#include <deque>
#include <tuple>
#include <unordered_set>

namespace zado::util {

namespace {

bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

bool BannedWordMatcher::Occurrence::operator<(const Occurrence& other) const {
    return std::tie(listIndex, start) < std::tie(other.listIndex, other.start);
}

BannedWordMatcher::BannedWordMatcher(const std::vector<std::string>& entries) {
    // A repeat of an entry without "*" finds every earlier occurrence masked, so only its first
    // place in the list matters; entries with "*" keep every place.
    std::vector<std::pair<std::string_view, size_t>> firstPlaces;
    std::unordered_set<std::string_view> seen;
    for (size_t index = 0; index < entries.size(); ++index) {
        const std::string& entry = entries[index];
        if (entry.empty()) {
            continue;
        }
        if (entry.find('*') != std::string::npos) {
            starEntries_.push_back({index, entry});
        } else if (seen.insert(entry).second) {
            firstPlaces.emplace_back(entry, index);
        }
    }
    for (const auto& [entry, index] : firstPlaces) {
        for (unsigned char byte : entry) {
            if (byteClass_[byte] == 0) {
                byteClass_[byte] = static_cast<uint16_t>(classCount_++);
            }
        }
    }
    transitions_.assign(classCount_, 0);
    statePattern_.assign(1, kNoPattern);
    for (const auto& [entry, index] : firstPlaces) {
        addPattern(entry, index);
    }
    buildAutomaton();
}

void BannedWordMatcher::addPattern(std::string_view entry, size_t listIndex) {
    // While the trie is built, edge 0 means "no child": no edge leads back to the root yet.
    uint32_t state = 0;
    for (unsigned char byte : entry) {
        size_t edge = state * classCount_ + byteClass_[byte];
        if (transitions_[edge] == 0) {
            transitions_[edge] = static_cast<uint32_t>(statePattern_.size());
            statePattern_.push_back(kNoPattern);
            transitions_.resize(transitions_.size() + classCount_, 0);
        }
        state = transitions_[edge];
    }
    statePattern_[state] = static_cast<uint32_t>(patterns_.size());
    patterns_.push_back({listIndex, entry.size()});
}

void BannedWordMatcher::buildAutomaton() {
    size_t stateCount = statePattern_.size();
    std::vector<uint32_t> failure(stateCount, 0);
    outputLink_.assign(stateCount, 0);
    std::deque<uint32_t> queue;
    for (size_t byteClass = 0; byteClass < classCount_; ++byteClass) {
        if (uint32_t child = transitions_[byteClass]; child != 0) {
            queue.push_back(child);
        }
    }
    while (!queue.empty()) {
        uint32_t state = queue.front();
        queue.pop_front();
        for (size_t byteClass = 0; byteClass < classCount_; ++byteClass) {
            uint32_t& edge = transitions_[state * classCount_ + byteClass];
            uint32_t fallback = transitions_[failure[state] * classCount_ + byteClass];
            if (edge == 0) {
                edge = fallback;
                continue;
            }
            failure[edge] = fallback;
            outputLink_[edge] =
                statePattern_[fallback] != kNoPattern ? fallback : outputLink_[fallback];
            queue.push_back(edge);
        }
    }
    for (uint32_t& edge : transitions_) {
        const bool ends = statePattern_[edge] != kNoPattern || outputLink_[edge] != 0;
        edge = static_cast<uint32_t>(edge * classCount_) | (ends ? kEnds : 0);
    }
}

std::vector<BannedWordMatcher::Occurrence> BannedWordMatcher::findOccurrences(
    std::string_view text) const {
    std::vector<Occurrence> found;
    uint32_t firstEdge = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        const uint32_t taken = step(firstEdge, static_cast<unsigned char>(text[position]));
        firstEdge = taken & ~kEnds;
        if ((taken & kEnds) == 0) {
            continue;
        }
        const auto state = static_cast<uint32_t>(firstEdge / classCount_);
        uint32_t ending = statePattern_[state] != kNoPattern ? state : outputLink_[state];
        for (; ending != 0; ending = outputLink_[ending]) {
            const Pattern& pattern = patterns_[statePattern_[ending]];
            found.push_back(
                {pattern.listIndex, position + 1 - pattern.byteLength, pattern.byteLength});
        }
    }
    return found;
}

size_t BannedWordMatcher::firstPatternEnd(std::string_view text) const {
    // Kept in locals: the loop then holds the tables in registers.
    const uint16_t* byteClass = byteClass_.data();
    const uint32_t* transitions = transitions_.data();
    uint32_t firstEdge = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        const uint32_t taken =
            transitions[firstEdge + byteClass[static_cast<unsigned char>(text[position])]];
        if ((taken & kEnds) != 0) {
            return position;
        }
        firstEdge = taken;
    }
    return std::string_view::npos;
}

std::string BannedWordMatcher::mask(std::string_view text) const {
    const bool starsInText = text.find('*') != std::string_view::npos;
    // Most lines hold no entry: one bare pass of the automaton tells, and the line is kept.
    if (!starsInText && firstPatternEnd(text) == std::string_view::npos) {
        return std::string(text);
    }
    std::vector<Occurrence> occurrences = findOccurrences(text);
    std::sort(occurrences.begin(), occurrences.end());

    std::vector<Mark> marks(text.size(), Mark::Plain);
    bool anyMasked = false;
    auto occurrence = occurrences.begin();
    // Takes the candidates of every entry that stands before `limit` in the list, one entry
    // at a time: a candidate counts when the scan has passed the previous match of the same
    // entry and none of its characters has been masked.
    auto maskCandidatesBefore = [&](size_t limit) {
        size_t resume = 0;
        size_t entry = SIZE_MAX;
        for (; occurrence != occurrences.end() && occurrence->listIndex < limit; ++occurrence) {
            if (occurrence->listIndex != entry) {
                entry = occurrence->listIndex;
                resume = 0;
            }
            size_t end = occurrence->start + occurrence->byteLength;
            bool intact = std::all_of(marks.begin() + occurrence->start, marks.begin() + end,
                                      [](Mark mark) { return mark == Mark::Plain; });
            if (occurrence->start >= resume && intact) {
                markSpan(text, occurrence->start, end, marks);
                resume = end;
                anyMasked = true;
            }
        }
    };
    for (const StarEntry& starEntry : starEntries_) {
        maskCandidatesBefore(starEntry.listIndex);
        // Without a star in the current text an entry holding "*" cannot match.
        if (starsInText || anyMasked) {
            anyMasked = applyStarEntry(starEntry, text, marks) || anyMasked;
        }
    }
    maskCandidatesBefore(SIZE_MAX);

    std::string result;
    result.reserve(text.size());
    for (size_t position = 0; position < text.size(); ++position) {
        if (marks[position] == Mark::Plain) {
            result.push_back(text[position]);
        } else if (marks[position] == Mark::StarHead) {
            result.push_back('*');
        }
    }
    return result;
}

bool BannedWordMatcher::containsAny(std::string_view text) const {
    return firstPatternEnd(text) != std::string_view::npos ||
           std::ranges::any_of(starEntries_, [&](const StarEntry& entry) {
               return text.find(entry.text) != std::string_view::npos;
           });
}

bool BannedWordMatcher::applyStarEntry(const StarEntry& entry, std::string_view text,
                                       std::vector<Mark>& marks) {
    bool matched = false;
    size_t position = 0;
    // An entry that opens with a plain character can only start where that byte stands.
    const char first = entry.text.front();
    while (position < text.size()) {
        if (first != '*') {
            position = text.find(first, position);
            if (position == std::string_view::npos) {
                break;
            }
        }
        size_t end = marks[position] == Mark::StarTail
                         ? std::string_view::npos
                         : matchStarEntryAt(entry.text, text, marks, position);
        if (end == std::string_view::npos) {
            ++position;
            continue;
        }
        markSpan(text, position, end, marks);
        position = end;
        matched = true;
    }
    return matched;
}

size_t BannedWordMatcher::matchStarEntryAt(std::string_view entry, std::string_view text,
                                           const std::vector<Mark>& marks, size_t position) {
    for (char expected : entry) {
        if (position >= text.size()) {
            return std::string_view::npos;
        }
        if (expected == '*' && marks[position] == Mark::StarHead) {
            // A masked character reads as one star, whatever its byte length.
            ++position;
            while (position < text.size() && marks[position] == Mark::StarTail) {
                ++position;
            }
        } else if (marks[position] == Mark::Plain && text[position] == expected) {
            ++position;
        } else {
            return std::string_view::npos;
        }
    }
    return position;
}

void BannedWordMatcher::markSpan(std::string_view text, size_t start, size_t end,
                                 std::vector<Mark>& marks) {
    for (size_t position = start; position < end; ++position) {
        if (marks[position] == Mark::Plain) {
            marks[position] = startsCharacter(static_cast<unsigned char>(text[position]))
                                  ? Mark::StarHead
                                  : Mark::StarTail;
        }
    }
}

}  // namespace zado::util
