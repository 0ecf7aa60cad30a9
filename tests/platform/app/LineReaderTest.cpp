/*
 * Feeds bytes through a real pipe to a line reader on the event loop and checks the lines,
 * overlong reports and end of input that come out. Writing and closing both run the loop's pending
 * work before they return, so a test can look at the results straight away.
 */
#include "platform/app/LineReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct LineReaderTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    // A value of -1 marks an end that is not open. Closing the writer sets it, so that TearDown
    // does not close the same descriptor twice.
    int fds[2] = {-1, -1};
    std::vector<std::string> lines;
    int overlong = 0;
    bool ended = false;

    void SetUp() override { ASSERT_EQ(::pipe(fds), 0); }
    void TearDown() override {
        ::close(fds[0]);
        if (fds[1] >= 0) {
            ::close(fds[1]);
        }
    }
    void write(std::string_view bytes) {
        ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        loop.runPending();
    }
    void closeWriter() {
        ::close(fds[1]);
        fds[1] = -1;
        loop.runPending();
    }
    // Each test holds the reader as a local, so it is gone before TearDown closes the descriptor
    // it reads. The subscriptions stay with the fixture.
    std::unique_ptr<LineReader> makeReader(std::size_t maxLine = LineReader::kDefaultMaxLineBytes) {
        auto reader = std::make_unique<LineReader>(loop, fds[0], maxLine);
        subscriptions.push_back(
            reader->onLine([this](std::string_view line) { lines.emplace_back(line); }));
        subscriptions.push_back(reader->onOverlongLine([this] { ++overlong; }));
        subscriptions.push_back(reader->onEnd([this] { ended = true; }));
        return reader;
    }
    std::vector<Subscription> subscriptions;
};

TEST_F(LineReaderTest, SplitsLinesAcrossReadsAndDropsCarriageReturns) {
    auto reader = makeReader();
    write("{\"cmd\":");
    EXPECT_TRUE(lines.empty());
    // The piece "thi" has no newline yet, so it waits for "rd" from the next write. The empty line
    // between two newlines is reported as an empty string.
    write("\"dump\"}\r\nsecond\n\nthi");
    write("rd\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"cmd\":\"dump\"}", "second", "", "third"}));
    EXPECT_FALSE(ended);
}

TEST_F(LineReaderTest, EndOfInputReportsTheLastUnfinishedLineThenEnds) {
    auto reader = makeReader();
    write("one\ntwo");
    closeWriter();
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(ended);
}

TEST_F(LineReaderTest, AnOverlongLineIsDroppedWholeAndReadingGoesOn) {
    auto reader = makeReader(8);
    // The limit is 8 bytes. These 5 and the next 8 make 13, which is reported once, and the rest
    // up to the newline is dropped with them. A line of exactly 8 bytes still passes.
    write("12345");
    write("67890abc");
    write("def\nok\n");
    EXPECT_EQ(overlong, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"ok"}));
    write("exactly8\n");
    EXPECT_EQ(lines.back(), "exactly8");
}

TEST_F(LineReaderTest, AHandlerThatRunsTheLoopKeepsTheOrderOfLaterLinesAndOfTheEnd) {
    auto reader = makeReader();
    // While "a" is being handled, "b" has been written but not yet reported. The nested loop run
    // brings in "c" and the end of input, and neither may overtake "b".
    auto nested = reader->onLine([this](std::string_view line) {
        if (line == "a") {
            write("c\n");
            closeWriter();
        }
    });
    write("a\nb\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(ended);
}

}  // namespace
