/*
 * Runs the TCP socket against real loopback connections, with the test itself as the server. The
 * client side moves only while the event loop is pumped, so a test starts an action, pumps until
 * the expected bytes or events are there, and then compares. The fixture's handlers record event
 * names in one list and collect incoming bytes in received. Most connected tests go through
 * connectTo(), which leaves the event list empty for what follows.
 */
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "LoopbackPeer.h"

using namespace platform;
using namespace platform::testing;

namespace {

struct TcpSocketTest : ::testing::Test {
    RealClock clock;
    EventLoop loop{clock};
    TcpSocket socket{loop};
    std::vector<std::string> events;
    std::string received;
    // Declared last and so destroyed first, while the socket and the lists its handlers write to
    // still exist.
    std::vector<Subscription> subscriptions;

    void SetUp() override {
        subscriptions.push_back(socket.onConnect([this] { events.push_back("connect"); }));
        subscriptions.push_back(socket.onData([this] {
            events.push_back("data");
            received += socket.readAll();
        }));
        subscriptions.push_back(socket.onClose([this] { events.push_back("close"); }));
        subscriptions.push_back(
            socket.onIoError([this](const std::string&) { events.push_back("ioError"); }));
        subscriptions.push_back(
            socket.onSecurityError([this](const std::string&) { events.push_back("security"); }));
    }

    // Connects to the listener and returns the server side of the connection.
    int connectTo(LoopbackListener& listener, const std::string& host = "127.0.0.1") {
        socket.connect(host, listener.port());
        EXPECT_TRUE(events.empty()) << "no event may come from inside connect";
        EXPECT_TRUE(runUntil(loop, [&] { return !events.empty(); }));
        EXPECT_EQ(events, std::vector<std::string>{"connect"});
        events.clear();
        // The kernel finishes the handshake on behalf of the listener, so the client can see its
        // connect event before this call, which only takes the waiting connection from the
        // backlog.
        return listener.accept();
    }
};

TEST_F(TcpSocketTest, ExchangesBytesAndJoinsSplitReads) {
    LoopbackListener listener;
    const int peer = connectTo(listener);
    ASSERT_GE(peer, 0);
    EXPECT_TRUE(socket.isOpen());

    ASSERT_TRUE(socket.write("<A><B/></A>"));
    ASSERT_TRUE(socket.write("\n"));
    socket.flush();
    std::string atPeer;
    ASSERT_TRUE(runUntil(loop, [&] {
        // Each check also drains the peer, so bytes add up over several passes: 11 for the element
        // and 1 for the newline make 12.
        atPeer += receiveAvailable(peer);
        return atPeer.size() == 12;
    }));
    EXPECT_EQ(atPeer, "<A><B/></A>\n");

    // Ends two bytes into a three-byte UTF-8 character. Waiting for all 9 bytes (7 for the tag and
    // 2 for the character) before sending the rest makes sure that the split falls between two
    // reads.
    sendAll(peer, "<Login>\xE4\xBD");
    ASSERT_TRUE(runUntil(loop, [&] { return received.size() == 9; }));
    sendAll(peer, "\xA0</Login></over>");
    // The second part adds 16 bytes: the last one of the character, 8 for the closing tag and 7
    // for the end mark.
    ASSERT_TRUE(runUntil(loop, [&] { return received.size() == 25; }));
    EXPECT_EQ(received, "<Login>你</Login></over>");
    ::close(peer);
}

TEST_F(TcpSocketTest, LargeWritesReachASlowPeerWholeAndInOrder) {
    LoopbackListener listener;
    const int peer = connectTo(listener);
    std::string big;
    // Rising numbers make the parts differ, so a lost, repeated or swapped piece shows in the
    // comparison.
    for (int i = 0; big.size() < 8 * 1024 * 1024; ++i) {
        big += std::to_string(i) + ",";
    }
    ASSERT_TRUE(socket.write(big));
    socket.flush();
    std::string atPeer;
    ASSERT_TRUE(runUntil(
        loop,
        [&] {
            atPeer += receiveAvailable(peer);
            return atPeer.size() >= big.size();
        },
        20000));
    // Compared as a bool, so a failure does not print megabytes of text.
    EXPECT_TRUE(atPeer == big);
    ::close(peer);
}

TEST_F(TcpSocketTest, PeerCloseDeliversTheLastBytesThenTheCloseEvent) {
    LoopbackListener listener;
    const int peer = connectTo(listener, "localhost");  // a name goes through the resolver
    sendAll(peer, "bye</over>");
    ::close(peer);
    ASSERT_TRUE(runUntil(loop, [&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"data", "close"}));
    EXPECT_EQ(received, "bye</over>");
    EXPECT_FALSE(socket.isOpen());
    EXPECT_FALSE(socket.write("late\n"));
}

TEST_F(TcpSocketTest, ClientCloseRaisesNoEventAndEndsTheStreamAtThePeer) {
    LoopbackListener listener;
    const int peer = connectTo(listener);
    // There is no flush() before the close, so close() itself has to pass on what was written.
    socket.write("last\n");
    socket.close();
    EXPECT_FALSE(socket.isOpen());
    loop.runOnce(50);
    EXPECT_TRUE(events.empty());
    char chunk[16];
    std::string atPeer;
    // A blocking read that ends when recv gives 0, so it also proves that the peer sees the end of
    // the stream.
    for (ssize_t got; (got = ::recv(peer, chunk, sizeof chunk, 0)) > 0;) {
        atPeer.append(chunk, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(atPeer, "last\n");
    ::close(peer);
}

TEST_F(TcpSocketTest, ConnectFailuresRaiseOneIoError) {
    struct Case {
        std::string host;
        int port;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", closedPort()},  // refused
        {"host.invalid", 80},         // cannot be resolved
        {"", 80},                     // no host at all
        {"127.0.0.1", 70000},         // no such port
    };
    // The same socket serves all cases, so a failed attempt must leave it fit for the next
    // connect.
    for (const auto& c : cases) {
        events.clear();
        socket.connect(c.host, c.port);
        EXPECT_TRUE(runUntil(loop, [&] { return !events.empty(); })) << c.host;
        // One more pass, in which a second event for the same failure would show up.
        loop.runOnce(20);
        EXPECT_EQ(events, std::vector<std::string>{"ioError"}) << c.host << ":" << c.port;
        EXPECT_FALSE(socket.isOpen());
    }
}

TEST_F(TcpSocketTest, ConnectThatNeverCompletesTimesOut) {
    TcpSocket slow(loop, TcpSocketSettings{.connectTimeoutMs = 100});
    std::string error;
    auto sub = slow.onIoError([&](const std::string& reason) { error = reason; });
    // A listener with a full backlog leaves further connects hanging.
    LoopbackListener listener;
    std::vector<std::unique_ptr<TcpSocket>> fillers;
    // The listener has a backlog of 16 and accepts nothing, so 64 attempts are meant to fill it.
    // The sockets stay in the vector because destroying them would give up their places.
    for (int i = 0; i < 64; ++i) {
        fillers.push_back(std::make_unique<TcpSocket>(loop));
        fillers.back()->connect("127.0.0.1", listener.port());
    }
    loop.runOnce(50);
    slow.connect("127.0.0.1", listener.port());
    ASSERT_TRUE(runUntil(
        loop, [&] { return !error.empty() || slow.isOpen(); }, 3000));
    if (slow.isOpen()) {
        GTEST_SKIP() << "the kernel accepted past the backlog; no hanging connect to time out";
    }
    EXPECT_NE(error.find("timed out"), std::string::npos) << error;
}

TEST_F(TcpSocketTest, WritesBeforeTheConnectionOpensAreDropped) {
    EXPECT_FALSE(socket.write("early\n"));
    // Flushing an unopened socket must be harmless, and the refused text must not be kept for the
    // later connection, where the peer expects only the second write.
    socket.flush();
    LoopbackListener listener;
    const int peer = connectTo(listener);
    socket.write("ok\n");
    socket.flush();
    std::string atPeer;
    ASSERT_TRUE(runUntil(loop, [&] {
        atPeer += receiveAvailable(peer);
        return !atPeer.empty();
    }));
    EXPECT_EQ(atPeer, "ok\n");
    ::close(peer);
}

TEST_F(TcpSocketTest, HandlerMayDestroyTheSocket) {
    LoopbackListener listener;
    auto owned = std::make_unique<TcpSocket>(loop);
    bool destroyed = false;
    // This subscription is still held when the handler destroys the socket, so releasing it
    // afterwards must work without the socket.
    auto onData = owned->onData([&] {
        owned.reset();
        destroyed = true;
    });
    owned->connect("127.0.0.1", listener.port());
    // The loop has not run yet, so this relies on connect() starting the attempt at once for a
    // numeric address.
    const int peer = listener.accept();
    sendAll(peer, "x");
    ::close(peer);
    ASSERT_TRUE(runUntil(loop, [&] { return destroyed; }));
    // The peer's close may still be pending; a further pass shows that the loop no longer calls
    // into the destroyed socket.
    loop.runOnce(20);
}

}  // namespace
