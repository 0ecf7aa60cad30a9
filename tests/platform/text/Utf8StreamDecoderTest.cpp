/*
 * Feeds bytes to the streaming UTF-8 decoder whole, cut in two and one at a time, and checks that
 * the output depends on the bytes and not on where a read ended. A sequence left incomplete by one
 * decode waits in the decoder until the next decode continues it, finish ends the stream or reset
 * drops it. The static isWellFormed is held to the same rule: it is true for the texts that
 * decoding leaves unchanged.
 */
#include "platform/text/Utf8StreamDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Utf8StreamDecoder;

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

// Runs the pieces through one decoder, so a sequence may span them, and adds what finish gives for
// bytes still waiting at the end.
std::string decodePieces(const std::vector<std::string>& pieces) {
    Utf8StreamDecoder decoder;
    std::string out;
    for (const auto& piece : pieces) {
        out += decoder.decode(piece);
    }
    return out + decoder.finish();
}

TEST(Utf8StreamDecoderTest, SequenceCutAtEveryPointIsCompletedByTheNextRead) {
    const std::string text = "a你😀b";  // one, three and four byte sequences
    // Both ends are included, so one piece is empty at the first and last cut. The text has 1 + 3
    // + 4 + 1 = 9 bytes, which makes 10 cuts.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        EXPECT_EQ(decodePieces({text.substr(0, cut), text.substr(cut)}), text) << "cut " << cut;
    }
    std::vector<std::string> singleBytes;
    for (char c : text) {
        singleBytes.emplace_back(1, c);
    }
    EXPECT_EQ(decodePieces(singleBytes), text);
}

TEST(Utf8StreamDecoderTest, HeldBackBytesAreNotShownUntilComplete) {
    Utf8StreamDecoder decoder;
    EXPECT_EQ(decoder.decode("ok \xE4\xBD"), "ok ");
    EXPECT_TRUE(decoder.hasPending());
    EXPECT_EQ(decoder.decode("\xA0 "), "你 ");
    EXPECT_FALSE(decoder.hasPending());
}

TEST(Utf8StreamDecoderTest, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // The number of replacements depends on where a sequence stops being possible. E0 80 80 gives
    // three, since 80 may not follow E0 and each 80 is then a stray byte, while F0 9F 98 is a
    // valid beginning and gives one.
    const std::vector<Case> cases = {
        {"\xFF", kFffd},
        {"a\x80z", "a" + kFffd + "z"},
        {"\xC0\xAF", kFffd + kFffd},                          // overlong lead
        {"\xE0\x80\x80", kFffd + kFffd + kFffd},              // overlong three-byte form
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},              // surrogate
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // above U+10FFFF
        {"\xE4\xBDz", kFffd + "z"},  // truncated then ASCII: one replacement
        {"\xF0\x9F\x98", kFffd},     // cut short at the end of the stream
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodePieces({c.input}), c.expected) << testing::PrintToString(c.input);
        EXPECT_FALSE(Utf8StreamDecoder::isWellFormed(c.input)) << testing::PrintToString(c.input);
    }
}

TEST(Utf8StreamDecoderTest, WellFormedTextsAreTheOnesDecodingLeavesUnchanged) {
    // Long ASCII runs put the odd byte past the first eight-byte words, and at the very end.
    const std::vector<std::string> wellFormed = {"",
                                                 "<a>plain ascii</a>",
                                                 "\xE4\xBD\xA0",
                                                 "0123456789abcdef\xF0\x9F\x98\x80",
                                                 "\xF4\x8F\xBF\xBF",
                                                 "0123456789abcde\xC3\xA9"};
    // The last text has 31 ASCII bytes before its bad one, so the fault is in the 32nd and final
    // byte.
    const std::vector<std::string> illFormed = {"0123456789abcdef\x80", "0123456789abcde\xE4\xBD",
                                                "01234567\xED\xA0\x80z",
                                                "0123456789abcdefghijklmnopqrstu\xFF"};
    for (const std::string& text : wellFormed) {
        EXPECT_TRUE(Utf8StreamDecoder::isWellFormed(text)) << testing::PrintToString(text);
        EXPECT_EQ(decodePieces({text}), text);
    }
    for (const std::string& text : illFormed) {
        EXPECT_FALSE(Utf8StreamDecoder::isWellFormed(text)) << testing::PrintToString(text);
        EXPECT_NE(decodePieces({text}), text);
    }
}

TEST(Utf8StreamDecoderTest, ResetDropsAWaitingSequenceForANewStream) {
    Utf8StreamDecoder decoder;
    EXPECT_EQ(decoder.decode("\xE4\xBD"), "");
    decoder.reset();
    // Without the reset, A0 would complete E4 BD into a character; after it, A0 is a stray
    // continuation byte.
    EXPECT_EQ(decoder.decode("\xA0x"), kFffd + "x");
}

}  // namespace
