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
    static constexpr uint32_t kNoPattern = UINT32_MAX;

    void addPattern(std::string_view entry, size_t listIndex);
    void buildAutomaton();
    // Where the first pattern ends in the text, npos when none does.
    size_t firstPatternEnd(std::string_view text) const;
    std::vector<Occurrence> findOccurrences(std::string_view text) const;
    // Masks the matches of one entry holding "*" in the current text; true when it found one.
    static bool applyStarEntry(const StarEntry& entry, std::string_view text,
                               std::vector<Mark>& marks);
    static size_t matchStarEntryAt(std::string_view entry, std::string_view text,
                                   const std::vector<Mark>& marks, size_t position);
    static void markSpan(std::string_view text, size_t start, size_t end, std::vector<Mark>& marks);
    // Once built, a transition holds the next state's first edge, flagged by kEnds when some
    // pattern ends there: a clean byte costs one load and one test.
    static constexpr uint32_t kEnds = 1U << 31;
    uint32_t step(uint32_t firstEdge, unsigned char byte) const {
        return transitions_[firstEdge + byteClass_[byte]];
    }

    // The automaton: a trie whose missing edges are resolved through failure links, stored
    // densely over byte classes (bytes that no entry holds share class 0).
    std::vector<uint16_t> byteClass_ = std::vector<uint16_t>(256, 0);
    size_t classCount_ = 1;
    std::vector<uint32_t> transitions_;
    std::vector<uint32_t> statePattern_;  // the pattern that ends at a state, or kNoPattern
    std::vector<uint32_t> outputLink_;    // nearest proper suffix state that ends a pattern
    std::vector<Pattern> patterns_;
    std::vector<StarEntry> starEntries_;  // in list order, repeats included
};

}  // namespace zado::util
