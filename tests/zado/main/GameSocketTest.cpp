#include "zado/main/GameSocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/net/ScriptedSocket.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::main {
namespace {

// The big speaker carries the account's password, which the server asks for; the password
// goes on the wire and never into the log, also when the write is dropped.
TEST(GameSocketTest, APasswordGoesOnTheWireAndNeverIntoTheLog) {
    const std::string xml =
        socketdata::SendXmlHelper::buildClientDaLaBaXml("abc", "s3cr3t-pw", "hello");
    const platform::LogLevel before = platform::Log::threshold();
    platform::Log::setThreshold(platform::LogLevel::Debug);

    auto owned = std::make_unique<platform::ScriptedSocket>();
    auto& wire = *owned;
    GameSocket socket(std::move(owned));
    wire.connect("127.0.0.1", 9);
    wire.acceptConnection();
    testing::internal::CaptureStderr();
    socket.sendXmlToServer(xml);
    wire.closeFromPeer();
    socket.sendXmlToServer(xml);
    const std::string log = testing::internal::GetCapturedStderr();
    platform::Log::setThreshold(before);

    EXPECT_EQ(wire.sent(), xml + "\n");
    EXPECT_NE(log.find("dropped a write"), std::string::npos);
    EXPECT_EQ(log.find("s3cr3t-pw"), std::string::npos);
}

}  // namespace
}  // namespace zado::main
