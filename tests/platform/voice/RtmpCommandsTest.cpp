/*
 * Compares the command bodies and the parsed addresses with expected values, byte for byte in the
 * case of the commands. Small helpers each write one AMF0 element, and a test joins them in the
 * order in which the command must carry them. A changed order of properties therefore fails just
 * as a changed value does. The address tests check the parts of a URL and the forms that must be
 * refused.
 */
#include "platform/voice/RtmpCommands.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// The bytes of AMF0 values written out by hand, so the test does not trust the encoder.
std::string text(const std::string& value) {
    // The marker 2 is followed by the length in two bytes, high byte first, so this form ends at
    // 65535 bytes.
    return std::string("\x02", 1) + char(value.size() >> 8) + char(value.size() & 0xFF) + value;
}
std::string key(const std::string& name) {
    // Property names inside an object carry their length but no type marker, unlike text values.
    return std::string(1, char(name.size() >> 8)) + char(name.size() & 0xFF) + name;
}
std::string number(const char (&bigEndian)[9]) {
    // The explicit counts matter: built from a plain C string, the marker 0 would be empty and a
    // number would stop at its first zero byte. The ninth element of the array is the literal's
    // own terminator.
    return std::string("\x00", 1) + std::string(bigEndian, 8);
}
const std::string kNull("\x05", 1);
// An object ends with an empty property name, two zero length bytes, followed by the end marker 9.
const std::string kObjectEnd("\x00\x00\x09", 3);
// 0, 1, 2, -2, 15, 252, 3575, 1001 as IEEE doubles, high byte first.
const char kZero[9] = "\0\0\0\0\0\0\0\0";
const char kOne[9] = "\x3f\xf0\0\0\0\0\0\0";
const char kTwo[9] = "\x40\x00\0\0\0\0\0\0";
const char kMinusTwo[9] = "\xc0\x00\0\0\0\0\0\0";
// Worked through: 0x402 is 1026, less the bias 1023 gives the exponent 3; the next digit e adds
// 14/16, so the value is 1.875 * 8 = 15.
const char kFifteen[9] = "\x40\x2e\0\0\0\0\0\0";
const char k252[9] = "\x40\x6f\x80\0\0\0\0\0";
const char k3575[9] = "\x40\xab\xee\0\0\0\0\0";
const char k1001[9] = "\x40\x8f\x48\0\0\0\0\0";

std::string asText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(RtmpCommandsTest, TheConnectCarriesTheRoomAsApplicationAmf0AndTheArgumentsAfterTheObject) {
    const auto address = RtmpAddress::parse("rtmp://media.example:1936/zadoProject/gameRoom_17");
    ASSERT_TRUE(address);
    // The transaction number 1 comes before the object, and the caller's two arguments follow its
    // end marker as plain values in the order given.
    const std::string expected =
        text("connect") + number(kOne) + "\x03" + key("app") + text("zadoProject/gameRoom_17") +
        key("flashVer") + text("LNX 11,2,202,235") + key("tcUrl") +
        text("rtmp://media.example:1936/zadoProject/gameRoom_17") + key("fpad") +
        std::string("\x01\x00", 2) + key("capabilities") + number(kFifteen) + key("audioCodecs") +
        number(k3575) + key("videoCodecs") + number(k252) + key("videoFunction") + number(kOne) +
        key("objectEncoding") + number(kZero) + kObjectEnd + number(k1001) + text("1.00");
    EXPECT_EQ(asText(RtmpCommands::connect(*address, {1001.0, std::string("1.00")})), expected);
}

TEST(RtmpCommandsTest, StreamCommandsAndCallsHaveNoTransactionAndANullObject) {
    // createStream is the one case with a transaction number other than 0, the 2 passed in.
    // Arguments come after the null that stands where connect has its object.
    const struct {
        Bytes body;
        std::string expected;
    } cases[] = {
        {RtmpCommands::createStream(2), text("createStream") + number(kTwo) + kNull},
        {RtmpCommands::publishLive("512_17"),
         text("publish") + number(kZero) + kNull + text("512_17") + text("live")},
        {RtmpCommands::play("512_17"),
         text("play") + number(kZero) + kNull + text("512_17") + number(kMinusTwo)},
        {RtmpCommands::closeStream(), text("closeStream") + number(kZero) + kNull},
        {RtmpCommands::deleteStream(1),
         text("deleteStream") + number(kZero) + kNull + number(kOne)},
        {RtmpCommands::call("clearUserNetStream", {std::string("512_17")}),
         text("clearUserNetStream") + number(kZero) + kNull + text("512_17")},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(asText(each.body), each.expected);
    }
}

TEST(RtmpCommandsTest, AnArgumentTooLongForAnAmf0StringIsRefused) {
    // 70000 does not fit the two-byte length; cut to 16 bits it would claim 4464 bytes, and a
    // receiver would read the remainder as further values.
    EXPECT_THROW(RtmpCommands::call("clearUserNetStream", {std::string(70000, 'x')}),
                 std::length_error);
}

TEST(RtmpAddressTest, TheHostPortAndApplicationOfAUrl) {
    const auto withPort = RtmpAddress::parse("rtmp://10.0.0.5:1940/proj/gameRoom_3");
    ASSERT_TRUE(withPort);
    EXPECT_EQ(withPort->host, "10.0.0.5");
    EXPECT_EQ(withPort->port, 1940);
    // The application is the whole path after the host, slash included, since the room is part of
    // its name.
    EXPECT_EQ(withPort->app, "proj/gameRoom_3");
    const auto withoutPort = RtmpAddress::parse("rtmp://media/proj/gameRoom_3");
    ASSERT_TRUE(withoutPort);
    EXPECT_EQ(withoutPort->port, RtmpAddress::kDefaultPort);

    // Refused are a missing host or application, another scheme, and ports that are no number or
    // lie outside 1 to 65535.
    for (const char* bad :
         {"", "rtmp://", "rtmp://host", "rtmp://host/", "rtmps://host/app", "rtmp://:1935/app",
          "rtmp://host:0/app", "rtmp://host:x/app", "rtmp://host:70000/app"}) {
        EXPECT_FALSE(RtmpAddress::parse(bad)) << bad;
    }
}

}  // namespace
