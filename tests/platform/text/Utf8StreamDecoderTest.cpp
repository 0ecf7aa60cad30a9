#include "platform/text/Utf8StreamDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Utf8StreamDecoder;

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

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
    }
}

TEST(Utf8StreamDecoderTest, ResetDropsAWaitingSequenceForANewStream) {
    Utf8StreamDecoder decoder;
    EXPECT_EQ(decoder.decode("\xE4\xBD"), "");
    decoder.reset();
    EXPECT_EQ(decoder.decode("\xA0x"), kFffd + "x");
}

}  // namespace
