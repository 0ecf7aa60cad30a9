/*
 * Decodes UTF-8 that arrives in pieces, putting U+FFFD in place of malformed parts. decode copies
 * ASCII runs whole and has scanSequence judge everything else; a sequence cut off by the end of a
 * piece is kept in pending_ and put before the next one. finish has to be called after the last
 * piece, or a cut-off end goes unreported.
 */
#include "platform/text/Utf8StreamDecoder.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct SequenceShape {
    int continuationCount;  // -1: not a lead byte
    uint8_t secondLow;      // range of the first continuation byte, which the lead narrows
    uint8_t secondHigh;
};

// C0, C1 and anything above F4 can never begin a valid sequence and, like stray continuation
// bytes, give -1.
SequenceShape shapeOf(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {1, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return {2, 0xA0, 0xBF};  // no overlong forms
    }
    // Tested before the wider E1 to EF range, which would otherwise take it.
    if (lead == 0xED) {
        return {2, 0x80, 0x9F};  // no surrogates
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {2, 0x80, 0xBF};
    }
    // A second byte below 0x90 would be an overlong form of something under U+10000.
    if (lead == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {3, 0x80, 0x8F};  // nothing above U+10FFFF
    }
    return {-1, 0, 0};
}

enum class Scan { Complete, Invalid, Truncated };

// Looks at the sequence that starts at input[at]; length is how many bytes it covers (for
// Invalid: the maximal subpart to replace).
Scan scanSequence(std::string_view input, std::size_t at, std::size_t& length) {
    const auto shape = shapeOf(static_cast<uint8_t>(input[at]));
    // A bad lead byte covers just itself, so the callers always move forward.
    length = 1;
    if (shape.continuationCount < 0) {
        return Scan::Invalid;
    }
    for (int i = 1; i <= shape.continuationCount; ++i) {
        // Reached only when the bytes so far fit, so at most three bytes are ever left waiting.
        if (at + i >= input.size()) {
            length = input.size() - at;
            return Scan::Truncated;
        }
        const auto byte = static_cast<uint8_t>(input[at + i]);
        const uint8_t low = i == 1 ? shape.secondLow : 0x80;
        const uint8_t high = i == 1 ? shape.secondHigh : 0xBF;
        if (byte < low || byte > high) {
            // The offending byte is not covered and is looked at again: E2 82 41 gives length 2,
            // one replacement, and then "A".
            length = i;
            return Scan::Invalid;
        }
    }
    length = shape.continuationCount + 1;
    return Scan::Complete;
}

// Where the run of ASCII bytes that starts at input[at] ends. Messages are mostly markup, so the
// bytes are looked at eight at a time.
std::size_t endOfAscii(std::string_view input, std::size_t at) {
    // An ASCII byte has its top bit clear, so one test over the word finds any other byte,
    // whatever the byte order.
    constexpr uint64_t kHighBits = 0x8080808080808080;
    uint64_t word = 0;
    while (at + sizeof word <= input.size()) {
        std::memcpy(&word, input.data() + at, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
        at += sizeof word;
    }
    // Finds the exact end inside the word that stopped the loop above, or in the last few bytes.
    while (at < input.size() && static_cast<uint8_t>(input[at]) < 0x80) {
        ++at;
    }
    return at;
}

}  // namespace

std::string Utf8StreamDecoder::decode(std::string_view bytes) {
    std::string joined;
    std::string_view input = bytes;
    if (!pending_.empty()) {
        // joined is declared outside this block because input goes on pointing into it.
        joined = std::move(pending_) + std::string(bytes);
        pending_.clear();
        input = joined;
    }
    std::string out;
    out.reserve(input.size());
    std::size_t at = 0;
    while (at < input.size()) {
        const std::size_t asciiEnd = endOfAscii(input, at);
        out.append(input.substr(at, asciiEnd - at));
        at = asciiEnd;
        if (at == input.size()) {
            break;
        }
        std::size_t length = 0;
        switch (scanSequence(input, at, length)) {
            case Scan::Complete:
                out.append(input.substr(at, length));
                break;
            case Scan::Invalid:
                out.append(kReplacement);
                break;
            case Scan::Truncated:
                // Of a euro sign, E2 82 AC, split after two bytes, this keeps E2 82 and adds
                // nothing to out; the next piece completes it.
                pending_.assign(input.substr(at, length));
                break;
        }
        at += length;
    }
    return out;
}

// Judges a whole text, so a sequence cut short at the end counts as malformed here. It leaves
// pending_ alone.
bool Utf8StreamDecoder::isWellFormed(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        at = endOfAscii(text, at);
        if (at == text.size()) {
            break;
        }
        std::size_t length = 0;
        if (scanSequence(text, at, length) != Scan::Complete) {
            return false;
        }
        at += length;
    }
    return true;
}

// The kept bytes are the start of one sequence, so they give one replacement however many they
// are. Afterwards the decoder is ready for a new text.
std::string Utf8StreamDecoder::finish() {
    if (pending_.empty()) {
        return {};
    }
    pending_.clear();
    return std::string(kReplacement);
}

}  // namespace platform
