#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zado::util {

// Masks the entries of an ordered banned-word list in UTF-8 text with the result of replacing
// them one after another in list order: each entry turns every occurrence that a left-to-right
// scan finds (resuming after each match) into one "*" per character, and later entries see the
// text as earlier ones left it.
//
// An entry without "*" can only match where the input itself holds it, so one Aho-Corasick pass
// over the input finds every candidate; the candidates are then taken in list order and an
// occurrence counts only while none of its characters has been masked yet. Entries holding "*"
// can also match across stars written before them, so they are matched against the current text
// at their turn.
class BannedWordMatcher {
public:
    // Entries are non-empty UTF-8 texts; empty ones are skipped.
    explicit BannedWordMatcher(const std::vector<std::string>& entries);

    std::string mask(std::string_view text) const;
    // True when some entry occurs in the text, that is when mask would change it.
    bool containsAny(std::string_view text) const;

private:
    struct Pattern {
        size_t listIndex = 0;
        size_t byteLength = 0;
    };
    struct StarEntry {
        size_t listIndex = 0;
        std::string text;
    };
    struct Occurrence {
        size_t listIndex = 0;
        size_t start = 0;
        size_t byteLength = 0;
        bool operator<(const Occurrence& other) const;
    };
    // Per input byte: kept, the first byte of a masked character (written as "*"), or a further
    // byte of a masked character (dropped).
    enum class Mark : uint8_t { Plain, StarHead, StarTail };

    void buildAutomaton(const std::vector<std::pair<std::string_view, size_t>>& firstPlaces);
    // Where the first pattern ends in the text, npos when none does.
    size_t firstPatternEnd(std::string_view text) const;
    std::vector<Occurrence> findOccurrences(std::string_view text) const;
    // Masks the matches of one entry holding "*" in the current text; true when it found one.
    static bool applyStarEntry(const StarEntry& entry, std::string_view text,
                               std::vector<Mark>& marks);
    static size_t matchStarEntryAt(std::string_view entry, std::string_view text,
                                   const std::vector<Mark>& marks, size_t position);
    static void markSpan(std::string_view text, size_t start, size_t end, std::vector<Mark>& marks);

    // The automaton is Aho-Corasick's with every missing edge resolved, but a state's row keeps
    // only the bytes where it leaves the root's row, and all rows share one array, each at an
    // offset of its own (a displacement table): a state is named by its row's offset, and a
    // slot belongs to the row whose offset it holds. A step yields the next state, flagged by
    // kEnds when some pattern ends there: a clean byte costs two loads and a compare.
    static constexpr uint32_t kEnds = 1U << 31;
    static constexpr uint32_t kFreeSlot = UINT32_MAX;
    struct Slot {
        uint32_t owner = kFreeSlot;
        uint32_t next = 0;
    };
    uint32_t step(uint32_t state, unsigned char byte) const {
        const uint16_t byteClass = byteClass_[byte];
        const Slot& slot = slots_[state + byteClass];
        return slot.owner == state ? slot.next : rootRow_[byteClass];
    }
    // The patterns that end at a state flagged kEnds, longest first.
    struct Ending {
        uint32_t state = 0;
        uint32_t firstPattern = 0;  // into endingPatterns_, up to the next ending's
    };

    // Bytes that no entry holds share class 0.
    std::vector<uint16_t> byteClass_ = std::vector<uint16_t>(256, 0);
    size_t classCount_ = 1;
    std::vector<uint32_t> rootRow_;
    std::vector<Slot> slots_;
    std::vector<Ending> endings_;  // by state, closed by one past the last
    std::vector<uint32_t> endingPatterns_;
    std::vector<Pattern> patterns_;
    std::vector<StarEntry> starEntries_;  // in list order, repeats included
};

}  // namespace zado::util
