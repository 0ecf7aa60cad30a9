/*
 * Hands AMF0 bodies written out byte by byte to the reader and checks the nodes it returns, or
 * that it returns nothing when a body is damaged or passes a limit. The read helper turns a string
 * into the span the reader takes, and nested builds bodies of a chosen depth, so that both sides
 * of the depth limit can be tried.
 */
#include "platform/voice/AmfReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;
using namespace std::string_literals;

namespace {

// An empty optional means the body was refused, which differs from a vector with no values. The
// span only views the string, which lasts until the call returns.
std::optional<std::vector<AmfNode>> read(const std::string& bytes) {
    return AmfReader::readAll(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Objects of one property "a" each, nested depth deep around a null.
std::string nested(int depth) {
    std::string bytes;
    for (int level = 0; level < depth; ++level) {
        // An object marker, a two-byte name length of 1 and the name. The literal is split so that
        // the a is not read as another hex digit.
        bytes +=
            "\x03\x00\x01"
            "a"s;
    }
    bytes += "\x05"s;
    for (int level = 0; level < depth; ++level) {
        // An empty name and the marker 09 close one object, so there must be as many of these as
        // levels opened.
        bytes += "\x00\x00\x09"s;
    }
    return bytes;
}

TEST(AmfReaderTest, ReadsTheValuesOfAStatusWithEveryKindOfValue) {
    // The s suffix keeps the zero bytes; a string made from the bare literal would end at the
    // first one.
    const std::string body = "\x02\x00\x08onStatus"s + "\x00\x3f\xf0\0\0\0\0\0\0"s + "\x05"s +
                             "\x03\x00\x04"
                             "code\x02\x00\x05"
                             "Start"s +
                             "\x00\x05"
                             "array\x0a\x00\x00\x00\x02\x01\x01\x06"s +
                             "\x00\x04"
                             "ecma\x08\x00\x00\x00\x09\x00\x01"
                             "x\x0c\x00\x00\x00\x02"
                             "ok\x00\x00\x09"s +
                             "\x00\x04"
                             "date\x0b"s +
                             std::string(10, '\0') +
                             "\x00\x03"
                             "ref\x07\x00\x01"s +
                             "\x00\x00\x09"s + "\x10\x00\x01T\x00\x00\x09"s;
    const auto values = read(body);
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 5u);
    EXPECT_EQ((*values)[0].text, "onStatus");
    EXPECT_EQ((*values)[1].number, 1);
    EXPECT_EQ((*values)[2].type, AmfNode::Type::Null);
    const AmfNode& info = (*values)[3];
    ASSERT_EQ(info.type, AmfNode::Type::Object);
    ASSERT_NE(info.property("code"), nullptr);
    EXPECT_EQ(info.property("code")->text, "Start");
    const AmfNode* array = info.property("array");
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->properties.size(), 2u);
    // The array was written as the boolean 01 01 and the single marker 06. Its elements are held
    // in properties, as an object's are.
    EXPECT_TRUE(array->properties[0].boolean);
    EXPECT_EQ(info.property("ecma")->property("x")->text, "ok");
    EXPECT_EQ(info.property("date")->type, AmfNode::Type::Other);
    EXPECT_EQ(info.property("missing"), nullptr);
    EXPECT_EQ((*values)[4].type, AmfNode::Type::Object);
}

TEST(AmfReaderTest, BodiesThatCannotBeReadOrNestTooDeepAreRefused) {
    std::string manyValues;
    // The bound is inclusive, so this makes kMostValues + 1 nulls of one byte each, and dropping
    // one byte below gives the largest count still read.
    for (int value = 0; value <= AmfReader::kMostValues; ++value) {
        manyValues += "\x05"s;
    }
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"a number cut short", "\x00\x3f\xf0"s},
        {"a text longer than the body", "\x02\x00\x09short"s},
        {"a long text longer than the body", "\x0c\xff\xff\xff\xff"s},
        {"an object without its end",
         "\x03\x00\x01"
         "a\x05"s},
        {"a wrong end marker", "\x03\x00\x00\x05"s},
        {"an array of more elements than the body", "\x0a\x7f\xff\xff\xff\x05"s},
        {"an unknown marker", "\x04"s},
        {"a reference cut short", "\x07\x00"s},
        {"values nested too deep", nested(AmfReader::kMostDepth + 1)},
        {"too many values", manyValues},
    };
    for (const auto& [why, bytes] : refused) {
        EXPECT_FALSE(read(bytes)) << why;
    }
    EXPECT_TRUE(read(nested(AmfReader::kMostDepth)));
    EXPECT_TRUE(read(manyValues.substr(1)));
    // An empty body is read successfully as no values.
    EXPECT_TRUE(read("")->empty());
}

}  // namespace
