/*
 * Checks which addresses a browser agrees to open and how the system one hands them to an outside
 * program. The process tests write small shell scripts into a temporary folder, pass them in as
 * the opener, and wait for files the scripts leave there. The event loop takes part because it
 * reaps openers that have ended, so the last test runs it step by step and asks the kernel about
 * the child in between.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../files/TempDirectory.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

using namespace platform;
using platform::testing::TempDirectory;

namespace {

// Whether the process is a child of the test, running or ended and not yet reaped; it is not
// reaped here.
bool isUnreapedChild(pid_t pid) {
    siginfo_t info{};
    // With WNOHANG the call returns 0 at once while the child still runs, and WNOWAIT leaves an
    // ended child for the loop to reap. Once it has been reaped the pid is no child any more, the
    // call fails, and the answer is false.
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

bool hasEnded(pid_t pid) {
    siginfo_t info{};
    // A return of 0 alone doesn't mean that the child has ended. For one that still runs si_pid
    // stays 0, so the pid has to match as well.
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    for (const std::string url : {"http://example.com/web/member/PassChange.do",
                                  "HTTPS://example.com", "https://h:8080/p?q=1#f"}) {
        EXPECT_TRUE(Browser::isWebUrl(url)) << url;
    }
    // Besides other schemes this covers a missing host, spaces, a line break, and "--help", which
    // an opener could take for an option.
    for (const std::string url :
         {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "ftp://host/x",
          "example.com", "", "http://", "https:///path", "http://host/a b", "http://host/\n",
          " http://host", "--help"}) {
        EXPECT_FALSE(Browser::isWebUrl(url)) << url;
    }
    RecordingBrowser browser;
    EXPECT_FALSE(browser.open("file:///etc/passwd"));
    EXPECT_TRUE(browser.open("http://example.com"));
    EXPECT_EQ(browser.opened(), std::vector<std::string>{"http://example.com"});
}

TEST(BrowserTest, SystemBrowserPassesTheAddressAsOneArgumentWithoutAShell) {
    TempDirectory temp;
    const auto opener = temp / "opener";
    const auto record = temp / "args";
    // The script prints the number of its arguments and then the arguments, with a bar after each.
    // It writes to another name first and renames the file when it is complete, so the wait below
    // can't read a half-written record.
    platform::testing::writeText(
        opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + (temp / "partial").string() +
                    "\"\nmv \"" + (temp / "partial").string() + "\" \"" + record.string() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    RealClock clock;
    EventLoop loop{clock};
    SystemBrowser browser(loop, opener.string());
    // A shell would run the touch command after the semicolon and replace $(id). Passed as one
    // plain argument the text arrives unchanged, and the record reads 1, a bar, the address and a
    // bar.
    const std::string url = "http://h/x?a=1;touch${IFS}pwned&b=$(id)";
    ASSERT_TRUE(browser.open(url));
    // open() doesn't wait for the opener to finish, so the record is polled for, up to 500 times
    // 10 ms or about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(platform::testing::readText(record), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(temp / "pwned"));
    EXPECT_FALSE(browser.open("javascript:alert(1)"));
}

TEST(BrowserTest, MissingOpenerIsReportedNotThrown) {
    RealClock clock;
    EventLoop loop{clock};
    SystemBrowser browser(loop, "/nonexistent/zado-opener");
    // The address is a valid one, so the false comes from the opener that can't be started.
    EXPECT_FALSE(browser.open("http://example.com"));
}

TEST(BrowserTest, TheLoopReapsAnOpenerWhenItEndsAndNotBefore) {
    TempDirectory temp;
    const auto opener = temp / "opener";
    const auto pidFile = temp / "pid";
    const auto go = temp / "go";
    // The script records its own process id, again by way of a rename, and then lingers until the
    // go file appears. The test thus decides when the opener ends and can look at it both before
    // and after.
    platform::testing::writeText(opener, "#!/bin/sh\necho $$ > \"" + pidFile.string() +
                                             ".part\"\nmv \"" + pidFile.string() + ".part\" \"" +
                                             pidFile.string() + "\"\nwhile [ ! -e \"" +
                                             go.string() + "\" ]; do sleep 0.01; done\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    RealClock clock;
    EventLoop loop{clock};
    SystemBrowser browser(loop, opener.string());

    ASSERT_TRUE(browser.open("http://example.com"));
    for (int i = 0; i < 500 && !std::filesystem::exists(pidFile); ++i) {
        loop.runOnce(10);
    }
    const pid_t pid = std::stoi(platform::testing::readText(pidFile));
    // One more turn of the loop while the script still waits, to show that a running opener is
    // left alone.
    loop.runOnce(20);
    EXPECT_TRUE(isUnreapedChild(pid));
    EXPECT_FALSE(hasEnded(pid)) << "the opener still runs";
    platform::testing::writeText(go, "");
    // The loop itself has to run here, since it does the reaping; merely sleeping would leave the
    // ended child waiting.
    for (int i = 0; i < 500 && isUnreapedChild(pid); ++i) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(isUnreapedChild(pid)) << "the ended opener was reaped";
}

}  // namespace
