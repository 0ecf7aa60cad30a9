/*
 * Writes command lines into a pipe and compares what a DriverSession sends back, line by line. The
 * test keeps the write end, while the session reads the other end through the event loop and
 * passes each line to the commands. Answers, the ready event and notices all land in `output`, so
 * their relative order can be checked. Nothing is read or reported until start(), and a quit or
 * the end of the input finishes the session.
 */
#include "platform/app/DriverSession.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessBackend.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/NoticeReporter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"

using namespace platform;

namespace {

struct DriverSessionTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    // Waits here take real milliseconds, while `clock` moves only on an "advance" command.
    RealClock waitClock;
    Stage stage;
    Lifecycle lifecycle{loop, nullptr};
    HeadlessBackend backend{stage};
    DriverCommands commands{{stage, loop, lifecycle, backend, true, waitClock}};
    int fds[2] = {-1, -1};
    std::vector<std::string> output;
    std::unique_ptr<DriverSession> session;

    void SetUp() override {
        EventLoop::setCurrent(&loop);
        ASSERT_EQ(::pipe(fds), 0);
        session = std::make_unique<DriverSession>(
            loop, fds[0], commands, lifecycle, *stage.notices(),
            [this](std::string_view line) { output.emplace_back(line); });
    }
    void TearDown() override {
        // The session goes first because it still reads from fds[0]. The current loop is cleared
        // last, since closeInput() runs it once more.
        session.reset();
        ::close(fds[0]);
        closeInput();
        EventLoop::setCurrent(nullptr);
    }
    void send(std::string_view bytes) {
        ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // The loop runs before this returns, so a test can look at `output` right after sending.
        loop.runPending();
    }
    void closeInput() {
        // A test may have closed the input already and TearDown calls this again; the -1 prevents
        // closing the same number twice.
        if (fds[1] >= 0) {
            ::close(fds[1]);
            fds[1] = -1;
        }
        loop.runPending();
    }
};

TEST_F(DriverSessionTest, AnnouncesReadinessThenAnswersEachCommandInOrder) {
    // Stays in the pipe until start() and is answered then, which is why the clock ends at 5. The
    // line of blanks sent later gets no answer.
    send("{\"cmd\":\"advance\",\"ms\":5}\n");
    EXPECT_TRUE(output.empty()) << "nothing is read before the ready event";
    session->start();
    send(
        "{\"cmd\":\"run\",\"ms\":1}\n   \n{\"cmd\":\"fly\"}\n{\"cmd\":\"key\",\"key\":\"Back\"}\n");
    EXPECT_EQ(output, (std::vector<std::string>{
                          R"({"event":"ready"})", R"({"ok":true})", R"({"ok":true})",
                          R"({"error":"unknown command \"fly\"","ok":false})", R"({"ok":true})"}));
    EXPECT_EQ(clock.nowMs(), 5);
}

TEST_F(DriverSessionTest, CommandsBehindAWaitingOneKeepTheirTurnAndTheEndWaitsForThem) {
    session->start();
    send("{\"cmd\":\"run\",\"ms\":30}\n{\"cmd\":\"advance\",\"ms\":1}\n");
    EXPECT_EQ(output.size(), 3u);
    // While the next wait runs the loop, more commands and the end of the input arrive.
    auto late = loop.callLater(0, [this] {
        send("{\"cmd\":\"advance\",\"ms\":2}\n");
        closeInput();
    });
    send("{\"cmd\":\"run\",\"ms\":30}\n{\"cmd\":\"advance\",\"ms\":3}\n");
    // Three lines from before plus the run and both advances. The clock confirms that none was
    // lost: 1 + 2 + 3 = 6.
    EXPECT_EQ(output.size(), 6u);
    EXPECT_EQ(clock.nowMs(), 6);
    EXPECT_TRUE(lifecycle.exiting());
}

TEST_F(DriverSessionTest, AnOverlongLineGetsAnErrorAndTheNextLineIsAnswered) {
    session->start();
    std::string huge = "{\"cmd\":\"tap\",\"name\":\"" +
                       std::string(LineReader::kDefaultMaxLineBytes, 'x') + "\"}\n";
    // Sent in pieces because a pipe holds a limited amount: each send() lets the loop drain it,
    // where one big write could block for good.
    for (std::size_t sent = 0; sent < huge.size(); sent += 4096) {
        send(std::string_view(huge).substr(sent, 4096));
    }
    send("{\"cmd\":\"dump\"}\n");
    ASSERT_EQ(output.size(), 3u);
    EXPECT_EQ(output[1], R"({"error":"the line is too long","ok":false})");
    // "gpu" comes first because the JSON library sorts object keys.
    EXPECT_EQ(output[2].rfind(R"({"gpu":)", 0), 0u);
}

TEST_F(DriverSessionTest, TheEndOfInputQuitsAfterTheLastAnswer) {
    session->start();
    // Without a newline the line is still unfinished, so it is answered only once the input
    // closes, and the quit follows that answer.
    send("{\"cmd\":\"dump\"}");
    EXPECT_FALSE(lifecycle.exiting());
    closeInput();
    ASSERT_EQ(output.size(), 2u);
    EXPECT_TRUE(lifecycle.exiting());
    EXPECT_TRUE(loop.quitRequested());
}

TEST_F(DriverSessionTest, NoticesAreReportedAsTheyComeAndGoUntilTheQuit) {
    auto dialog = std::make_shared<Sprite>();
    auto text = dialog->addChild(std::make_shared<TextField>());
    text->setText("请稍等");
    NoticeReporter notice(*dialog, "system", {text.get()});
    stage.addChild(dialog);
    EXPECT_TRUE(output.empty()) << "nothing is reported before the ready event";
    stage.removeChild(dialog.get());

    session->start();
    // A tap that shows the notice: its event comes before the tap's answer.
    auto shows = stage.onTap([&] { stage.addChild(dialog); });
    send("{\"cmd\":\"tap\",\"x\":5,\"y\":5}\n");
    text->setText("账号或密码错误!");
    // A changed text is reported as the old notice going and a new one coming.
    notice.refresh();
    send("{\"cmd\":\"quit\"}\n");
    // Comes after the quit, so no "removed" event may follow the last answer.
    stage.removeChild(dialog.get());
    EXPECT_EQ(output, (std::vector<std::string>{
                          R"({"event":"ready"})",
                          R"({"event":"shown","kind":"system","text":"请稍等"})",
                          R"({"ok":true})",
                          R"({"event":"removed","kind":"system","text":"请稍等"})",
                          R"({"event":"shown","kind":"system","text":"账号或密码错误!"})",
                          R"({"ok":true})",
                      }));
}

TEST_F(DriverSessionTest, NothingIsAnsweredAfterQuit) {
    session->start();
    // Both commands arrive in one write, so the second is already in the pipe when the first ends
    // the session.
    send("{\"cmd\":\"quit\"}\n{\"cmd\":\"dump\"}\n");
    EXPECT_EQ(output, (std::vector<std::string>{R"({"event":"ready"})", R"({"ok":true})"}));
}

}  // namespace
