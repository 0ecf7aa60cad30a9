/*
 * Checks the texts the socket rules build for opening a connection and framing a message, and the
 * keep-alive interval.
 */
#include <gtest/gtest.h>

#include "zado/socketdata/GameSocketRules.h"

using zado::socketdata::GameSocketRules;

TEST(GameSocketRulesTest, PreambleOnlyForTheExactRequestKey) {
    EXPECT_EQ(GameSocketRules::preamble("Halvor", "10.0.0.7", 8088),
              "GET / HTTP/1.1\r\nHost:10.0.0.7:8088\r\n\r\n");
    // Only the case of the first letter differs, and nullopt means there is no preamble to send.
    EXPECT_EQ(GameSocketRules::preamble("halvor", "10.0.0.7", 8088), std::nullopt);
    EXPECT_EQ(GameSocketRules::preamble("", "10.0.0.7", 8088), std::nullopt);
}

TEST(GameSocketRulesTest, PolicyAddressFrameAndCadence) {
    EXPECT_EQ(GameSocketRules::policyAddress("policy.example", 843),
              "xmlsocket://policy.example:843");
    // Framing adds a single newline and leaves the message, CDATA included, as it was.
    EXPECT_EQ(GameSocketRules::frame("<A><B><N><![CDATA[x]]></N></B></A>"),
              "<A><B><N><![CDATA[x]]></N></B></A>\n");
    EXPECT_EQ(GameSocketRules::KEEP_ALIVE_INTERVAL_MS, 60000);
}
