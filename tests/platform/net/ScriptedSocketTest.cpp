/*
 * Checks the scripted socket from both ends: the test acts as the client through the socket and as
 * the server through a pointer to that same socket. Handlers append to one list, so the comparison
 * covers the order of events as well as their content. No event loop is involved; each step takes
 * effect during the call.
 */
#include "platform/net/ScriptedSocket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(ScriptedSocketTest, ScriptsAWholeConnectionFromTheFarSide) {
    ScriptedSocketFactory factory;
    factory.loadPolicyFile("xmlsocket://policy:843");
    auto socket = factory.create();
    ScriptedSocket* peer = factory.latest();
    ASSERT_NE(peer, nullptr);

    std::vector<std::string> events;
    auto onConnect = socket->onConnect([&] { events.push_back("connect"); });
    auto onData = socket->onData([&] { events.push_back("data:" + socket->readAll()); });
    auto onClose = socket->onClose([&] { events.push_back("close"); });

    // There is no connection yet, so the text is refused and must also be absent from sent()
    // later.
    EXPECT_FALSE(socket->write("dropped\n"));
    socket->connect("game.example", 9000);
    peer->acceptConnection();
    socket->write("hello\n");
    EXPECT_EQ(peer->sent(), "") << "nothing leaves before the flush";
    socket->flush();
    peer->deliver("a</over>");
    peer->closeFromPeer();

    EXPECT_EQ(peer->host(), "game.example");
    EXPECT_EQ(peer->port(), 9000);
    EXPECT_EQ(peer->sent(), "hello\n");
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "data:a</over>", "close"}));
    EXPECT_EQ(factory.policyFiles(), std::vector<std::string>{"xmlsocket://policy:843"});

    // The client owns the socket, so peer is invalid from here on and the factory must forget it.
    socket.reset();
    EXPECT_EQ(factory.latest(), nullptr);
}

TEST(ScriptedSocketTest, ClientCloseIsRecordedAndSilent) {
    ScriptedSocket socket;
    int closes = 0;
    auto onClose = socket.onClose([&] { ++closes; });
    socket.connect("h", 1);
    socket.acceptConnection();
    socket.close();
    socket.closeFromPeer();
    EXPECT_TRUE(socket.closedByClient());
    EXPECT_EQ(closes, 0);
}

}  // namespace
