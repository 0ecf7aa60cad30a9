#include "zado/util/BannedWordMatcher.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <tuple>
#include <unordered_set>

namespace zado::util {

namespace {

constexpr uint32_t kNoPattern = UINT32_MAX;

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
    buildAutomaton(firstPlaces);
}

namespace {

// A row of the automaton while it is built: (byte class, next state) by class.
using Row = std::vector<std::pair<uint16_t, uint32_t>>;

uint32_t edgeOf(const Row& row, uint16_t byteClass, uint32_t otherwise) {
    auto found = std::ranges::lower_bound(row, byteClass, {}, &Row::value_type::first);
    return found != row.end() && found->first == byteClass ? found->second : otherwise;
}

// The rows laid into one array, each at the lowest offset, among the first few where its first
// slot is free, at which it takes only free slots and no other row starts, else past the end;
// the root keeps offset 0 and no slots.
class RowPacking {
public:
    uint32_t place(const Row& row) {
        const uint32_t offset = row.empty() ? freeStart() : freeOffset(row);
        grow(offset + 1);
        startTaken_[offset] = 1;
        for (const auto& [byteClass, next] : row) {
            grow(offset + byteClass + 1);
            slotTaken_[offset + byteClass] = 1;
        }
        firstFree_ = nextFree(firstFree_);
        return offset;
    }
    size_t size() const { return slotTaken_.size(); }

private:
    // An unbounded search makes the build quadratic once the front of the array fills up.
    static constexpr uint32_t kOffsetsTried = 1024;

    uint32_t freeOffset(const Row& row) const {
        const uint32_t first = row.front().first;
        // Offset 0 is the root's.
        uint32_t slot = std::max(firstFree_, first + 1);
        for (uint32_t tried = 0; tried < kOffsetsTried; ++tried) {
            slot = nextFree(slot);
            if (fits(row, slot - first)) {
                return slot - first;
            }
            ++slot;
        }
        // Past the end every slot is free and no row starts.
        return static_cast<uint32_t>(size());
    }
    uint32_t freeStart() const {
        uint32_t offset = 1;
        while (offset < startTaken_.size() && startTaken_[offset] != 0) {
            ++offset;
        }
        return offset;
    }
    // The first free slot at or after slot.
    uint32_t nextFree(uint32_t slot) const {
        if (slot >= slotTaken_.size()) {
            return slot;
        }
        const void* found = std::memchr(slotTaken_.data() + slot, 0, slotTaken_.size() - slot);
        return found == nullptr
                   ? static_cast<uint32_t>(slotTaken_.size())
                   : static_cast<uint32_t>(static_cast<const uint8_t*>(found) - slotTaken_.data());
    }
    bool fits(const Row& row, uint32_t offset) const {
        if (offset < startTaken_.size() && startTaken_[offset] != 0) {
            return false;
        }
        return std::ranges::none_of(row, [&](const auto& edge) {
            const size_t slot = offset + edge.first;
            return slot < slotTaken_.size() && slotTaken_[slot] != 0;
        });
    }
    void grow(size_t size) {
        if (slotTaken_.size() < size) {
            slotTaken_.resize(size, 0);
            startTaken_.resize(size, 0);
        }
    }

    // Bytes, not bits: the search reads them in its innermost loop.
    std::vector<uint8_t> slotTaken_;
    std::vector<uint8_t> startTaken_;
    uint32_t firstFree_ = 1;
};

// The trie of the patterns, states numbered as they are made; the root is state 0.
struct Trie {
    std::vector<Row> children = std::vector<Row>(1);
    std::vector<uint32_t> endsHere = std::vector<uint32_t>(1, kNoPattern);

    void add(std::string_view entry, const std::vector<uint16_t>& byteClass, uint32_t pattern) {
        uint32_t state = 0;
        for (unsigned char byte : entry) {
            Row& row = children[state];
            auto found =
                std::ranges::lower_bound(row, byteClass[byte], {}, &Row::value_type::first);
            if (found != row.end() && found->first == byteClass[byte]) {
                state = found->second;
                continue;
            }
            const auto added = static_cast<uint32_t>(children.size());
            row.insert(found, {byteClass[byte], added});
            children.emplace_back();
            endsHere.push_back(kNoPattern);
            state = added;
        }
        endsHere[state] = pattern;
    }
};

// The automaton with every missing edge resolved through the failure links.
struct ResolvedRows {
    std::vector<uint32_t> rootRow;              // by byte class
    std::vector<Row> rows;                      // by state: only where it leaves the root's row
    std::vector<std::vector<uint32_t>> ending;  // by state: the patterns ending there
    std::vector<uint32_t> states;               // all but the root, breadth first
};

// Breadth first, so that a state's failure (a shallower state) is complete before it: a
// state's row is its failure's row with its own children put in, and the patterns ending at
// it are its own followed by its failure's.
ResolvedRows resolve(const Trie& trie, size_t classCount) {
    const size_t stateCount = trie.children.size();
    ResolvedRows resolved{std::vector<uint32_t>(classCount, 0),
                          std::vector<Row>(stateCount),
                          std::vector<std::vector<uint32_t>>(stateCount),
                          {}};
    std::vector<uint32_t> failure(stateCount, 0);
    std::vector<uint32_t>& states = resolved.states;
    states.reserve(stateCount);
    for (const auto& [byteClass, child] : trie.children[0]) {
        resolved.rootRow[byteClass] = child;
        states.push_back(child);
    }
    auto byClass = [](const auto& a, const auto& b) { return a.first < b.first; };
    auto sameClass = [](const auto& a, const auto& b) { return a.first == b.first; };
    for (size_t next = 0; next < states.size(); ++next) {
        const uint32_t state = states[next];
        const Row& inherited = resolved.rows[failure[state]];
        Row& row = resolved.rows[state];
        // A class in both comes first from the children, and unique keeps that one.
        std::ranges::merge(trie.children[state], inherited, std::back_inserter(row), byClass);
        row.erase(std::unique(row.begin(), row.end(), sameClass), row.end());
        std::vector<uint32_t>& ending = resolved.ending[state];
        if (trie.endsHere[state] != kNoPattern) {
            ending.push_back(trie.endsHere[state]);
        }
        std::ranges::copy(resolved.ending[failure[state]], std::back_inserter(ending));
        for (const auto& [byteClass, child] : trie.children[state]) {
            failure[child] = edgeOf(inherited, byteClass, resolved.rootRow[byteClass]);
            states.push_back(child);
        }
    }
    return resolved;
}

}  // namespace

void BannedWordMatcher::buildAutomaton(
    const std::vector<std::pair<std::string_view, size_t>>& firstPlaces) {
    Trie trie;
    for (const auto& [entry, listIndex] : firstPlaces) {
        trie.add(entry, byteClass_, static_cast<uint32_t>(patterns_.size()));
        patterns_.push_back({listIndex, entry.size()});
    }
    ResolvedRows resolved = resolve(trie, classCount_);
    const std::vector<Row>& rows = resolved.rows;
    const std::vector<std::vector<uint32_t>>& ending = resolved.ending;
    std::vector<uint32_t>& order = resolved.states;

    // Larger rows first: they are the hardest to fit among the others.
    std::vector<uint32_t> packingOrder = order;
    std::ranges::stable_sort(packingOrder, std::greater<>(),
                             [&](uint32_t state) { return rows[state].size(); });
    RowPacking packing;
    std::vector<uint32_t> offset(rows.size(), 0);
    for (uint32_t state : packingOrder) {
        offset[state] = packing.place(rows[state]);
    }
    auto named = [&](uint32_t state) {
        return offset[state] | (ending[state].empty() ? 0 : kEnds);
    };

    slots_.assign(packing.size() + classCount_, Slot{});
    rootRow_.resize(classCount_);
    for (size_t byteClass = 0; byteClass < classCount_; ++byteClass) {
        rootRow_[byteClass] = named(resolved.rootRow[byteClass]);
    }
    // By offset, so that the endings come sorted for their search.
    std::ranges::sort(order, {}, [&](uint32_t state) { return offset[state]; });
    for (uint32_t state : order) {
        for (const auto& [byteClass, next] : rows[state]) {
            slots_[offset[state] + byteClass] = {offset[state], named(next)};
        }
        if (!ending[state].empty()) {
            endings_.push_back({offset[state], static_cast<uint32_t>(endingPatterns_.size())});
            std::ranges::copy(ending[state], std::back_inserter(endingPatterns_));
        }
    }
    endings_.push_back({kFreeSlot, static_cast<uint32_t>(endingPatterns_.size())});
}

std::vector<BannedWordMatcher::Occurrence> BannedWordMatcher::findOccurrences(
    std::string_view text) const {
    std::vector<Occurrence> found;
    uint32_t state = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        const uint32_t taken = step(state, static_cast<unsigned char>(text[position]));
        state = taken & ~kEnds;
        if ((taken & kEnds) == 0) {
            continue;
        }
        const auto ending = std::ranges::lower_bound(endings_, state, {}, &Ending::state);
        for (uint32_t index = ending->firstPattern; index < (ending + 1)->firstPattern; ++index) {
            const Pattern& pattern = patterns_[endingPatterns_[index]];
            found.push_back(
                {pattern.listIndex, position + 1 - pattern.byteLength, pattern.byteLength});
        }
    }
    return found;
}

size_t BannedWordMatcher::firstPatternEnd(std::string_view text) const {
    uint32_t state = 0;
    for (size_t position = 0; position < text.size(); ++position) {
        const uint32_t taken = step(state, static_cast<unsigned char>(text[position]));
        if ((taken & kEnds) != 0) {
            return position;
        }
        state = taken;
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
