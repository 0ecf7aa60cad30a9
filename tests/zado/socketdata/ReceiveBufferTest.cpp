/*
 * Feeds byte strings to ReceiveBuffer in chosen pieces and checks which messages come out, how
 * many bytes stay behind and when the limit is reported. A message ends at the marker </over>,
 * which is not part of the delivered text. The parameterised cases cover framing with the default
 * limit, and the single tests below them use small limits so that an overflow can be counted by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/socketdata/ReceiveBuffer.h"

using zado::socketdata::ReceiveBuffer;

namespace {

struct FramingCase {
    const char* name;
    // Handed to one buffer in this order, so each read continues with the bytes the earlier ones
    // left waiting.
    std::vector<std::string> reads;
    // The messages cut after each read.
    std::vector<std::vector<std::string>> expected;
    // Bytes still held after the last read. Blanks count until a message is cut: the newline after
    // the final marker in BlanksAroundAMessageAreTrimmed leaves 1.
    std::size_t pendingAfter;
};

class FramingTest : public ::testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, CutsWholeMessagesWhereverReadsEnd) {
    const FramingCase& c = GetParam();
    ReceiveBuffer buffer;
    // The loop indexes expected by read, so a case with too few entries has to stop here.
    ASSERT_EQ(c.reads.size(), c.expected.size());
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        const ReceiveBuffer::Cut cut = buffer.append(c.reads[i]);
        // An empty list is a real expectation: it proves that nothing was cut too early, for
        // instance while a marker or a three-byte character is still incomplete.
        EXPECT_EQ(cut.messages, c.expected[i]) << "after read " << i;
        EXPECT_FALSE(cut.overflow);
    }
    EXPECT_EQ(buffer.pendingBytes(), c.pendingAfter);
}

// "你" is E4 BD A0 in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramingTest,
    ::testing::Values(
        FramingCase{"TwoAndAHalfInOneRead",
                    {"<a>1</a></over><b>2</b></over><c>", "3</c></over>"},
                    {{"<a>1</a>", "<b>2</b>"}, {"<c>3</c>"}},
                    0},
        FramingCase{"SplitThreeByteCharacter",
                    {"<a>\xE4\xBD", "\xA0好</a></over>"},
                    {{}, {"<a>你好</a>"}},
                    0},
        FramingCase{
            "SplitAtABlankInsideAValue", {"<a>x ", " y</a></over>"}, {{}, {"<a>x  y</a>"}}, 0},
        FramingCase{
            "MarkerRightAfterMarker", {"<a/></over></over><b/></over>"}, {{"<a/>", "<b/>"}}, 0},
        FramingCase{"BlanksAroundAMessageAreTrimmed",
                    {"\r\n  <a> v </a>\t\n</over>\n"},
                    {{"<a> v </a>"}},
                    1},
        FramingCase{"ResumedMessageThenWholeOnesThenAHalfInOneRead",
                    {"<a>1", "</a></over><b>2</b></over><c>3</c></over><d>", "4</d></over>"},
                    {{}, {"<a>1</a>", "<b>2</b>", "<c>3</c>"}, {"<d>4</d>"}},
                    0},
        FramingCase{"MarkerSplitAcrossReads",
                    {"<a/></ov", "er><b/><", "/over>"},
                    {{}, {"<a/>"}, {"<b/>"}},
                    0},
        FramingCase{"MarkerSplitOneByteAtATime",
                    {"<a/>", "<", "/", "o", "v", "e", "r", ">"},
                    {{}, {}, {}, {}, {}, {}, {}, {"<a/>"}},
                    0},
        FramingCase{"InvalidUtf8BecomesReplacementCharacters",
                    {"<a>\xFF\xE4\xBD</a></over>"},
                    {{"<a>\xEF\xBF\xBD\xEF\xBF\xBD</a>"}},
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// With a limit of 16, the first read leaves 10 digits waiting, which fits. The second makes it 20
// without a marker, so the waiting bytes are dropped and the overflow is reported.
TEST(ReceiveBufferTest, OverflowWithoutEndMarkerDropsTheWaitingBytes) {
    ReceiveBuffer buffer(16);
    const ReceiveBuffer::Cut first = buffer.append("<a/></over>0123456789");
    EXPECT_EQ(first.messages, std::vector<std::string>{"<a/>"});
    EXPECT_FALSE(first.overflow);
    const ReceiveBuffer::Cut second = buffer.append("0123456789");
    EXPECT_TRUE(second.messages.empty());
    EXPECT_TRUE(second.overflow);
    EXPECT_EQ(buffer.pendingBytes(), 0u);
}

// Both messages have 4 bytes and fit the limit of 8; the 10 digits behind them do not. The caller
// therefore has to handle cut.messages even when overflow is set.
TEST(ReceiveBufferTest, MessagesCutBeforeAnOverflowInTheSameReadAreStillDelivered) {
    ReceiveBuffer buffer(8);
    const ReceiveBuffer::Cut cut = buffer.append("<a/></over><b/></over>0123456789");
    EXPECT_EQ(cut.messages, (std::vector<std::string>{"<a/>", "<b/>"}));
    EXPECT_TRUE(cut.overflow);
}

// The limit is inclusive and the marker does not count towards it: 4 bytes wait under a limit of
// 4, and the 7 marker bytes may still follow.
TEST(ReceiveBufferTest, ExactlyTheLimitStillWaits) {
    ReceiveBuffer buffer(4);
    EXPECT_FALSE(buffer.append("<a/>").overflow);
    EXPECT_EQ(buffer.append("</over>").messages, std::vector<std::string>{"<a/>"});
}

TEST(ReceiveBufferTest, TheLimitHoldsWhereverTheReadsOfAMessageEnd) {
    // A message of 9 bytes against a limit of 8, in every split into two reads; one of 8 bytes
    // always gets through.
    const std::string tooLong = "<a>12</a></over>";
    // Has 8 bytes before the marker. Split after 11 bytes, the buffer holds those 8 and the start
    // of the marker, which must not be taken for an overflow.
    const std::string longest = "<a>1</a></over>";
    for (std::size_t split = 0; split <= tooLong.size(); ++split) {
        SCOPED_TRACE(split);
        ReceiveBuffer refusing(8);
        // The overflow may show in either read. A split at 8 leaves 8 bytes, which still fit, so
        // the second read has to report it; a split at 9 leaves 9 bytes, already one too many.
        ReceiveBuffer::Cut cut = refusing.append(tooLong.substr(0, split));
        EXPECT_TRUE(cut.messages.empty());
        // The connection ends at an overflow: nothing more is read.
        if (!cut.overflow) {
            cut = refusing.append(tooLong.substr(split));
            EXPECT_TRUE(cut.messages.empty());
        }
        EXPECT_TRUE(cut.overflow);
        EXPECT_EQ(refusing.pendingBytes(), 0u);
        // longest is one byte shorter than tooLong, and substr throws when its start lies past the
        // end, so the last split is left out here.
        if (split <= longest.size()) {
            ReceiveBuffer taking(8);
            ReceiveBuffer::Cut first = taking.append(longest.substr(0, split));
            const ReceiveBuffer::Cut second = taking.append(longest.substr(split));
            EXPECT_FALSE(first.overflow || second.overflow);
            // The message arrives in the first read when the split is at the very end and
            // otherwise in the second, so both lists are joined before comparing.
            first.messages.insert(first.messages.end(), second.messages.begin(),
                                  second.messages.end());
            EXPECT_EQ(first.messages, std::vector<std::string>{"<a>1</a>"});
        }
    }
}

// The 10 digits do have an end marker, but are over the limit of 8. Cutting stops there, so the
// valid <b/> behind them is not delivered.
TEST(ReceiveBufferTest, AMessageOverTheLimitDropsWhatFollowsItInTheSameRead) {
    ReceiveBuffer buffer(8);
    const ReceiveBuffer::Cut cut = buffer.append("<a/></over>0123456789</over><b/></over>");
    EXPECT_EQ(cut.messages, std::vector<std::string>{"<a/>"});
    EXPECT_TRUE(cut.overflow);
}

// Were the half message shared between buffers, the second one would deliver it in front of <b/>.
TEST(ReceiveBufferTest, ANewConnectionsBufferStartsEmpty) {
    ReceiveBuffer old;
    EXPECT_TRUE(old.append("<a>half").messages.empty());
    ReceiveBuffer fresh;
    EXPECT_EQ(fresh.append("<b/></over>").messages, std::vector<std::string>{"<b/>"});
}

}  // namespace
