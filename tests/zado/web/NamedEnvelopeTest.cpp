/*
 * Builds request bodies with NamedEnvelope and checks both the exact bytes and what a parser gets
 * back from them. Fields go into one named group under "ROOT", written either as escaped text or
 * as a CDATA section. The two forms differ in more than notation: text fields lose white space at
 * their ends and CDATA fields keep it.
 */
#include <gtest/gtest.h>

#include <string>

#include "zado/web/NamedEnvelope.h"
#include "zado/web/WebReply.h"

using zado::web::NamedEnvelope;
using zado::web::WebReply;

namespace {

// What the service reads back from a body: the whole text of the field, every piece of a
// split CDATA section included.
std::string readBack(const NamedEnvelope& envelope, const char* field) {
    WebReply parsed(envelope.body());
    std::string value;
    // The first child of the root is the group, so the field is looked up inside it whatever the
    // group is called.
    for (const auto piece : parsed.root().firstChild().child(field).children()) {
        value += piece.text();
    }
    return value;
}

TEST(NamedEnvelopeTest, WritesTheGroupAndItsFieldsInOrder) {
    NamedEnvelope envelope("register");
    envelope.text("gameName", "Zado").text("clientType", "android").cdata("gameVersion", "1.20");
    envelope.text("num", 42);
    EXPECT_EQ(envelope.body(),
              "<ROOT><register><gameName>Zado</gameName><clientType>android</clientType>"
              "<gameVersion><![CDATA[1.20]]></gameVersion><num>42</num></register></ROOT>");
}

TEST(NamedEnvelopeTest, WithoutAGroupTheBodyIsTheEmptyRoot) {
    // Without a group name there is no inner element at all, not even an empty one.
    EXPECT_EQ(NamedEnvelope().body(), "<ROOT></ROOT>");
    WebReply parsed(NamedEnvelope().body());
    ASSERT_TRUE(parsed.isReadable());
    EXPECT_EQ(parsed.rootName(), "ROOT");
    EXPECT_FALSE(parsed.root().hasChildren());
}

TEST(NamedEnvelopeTest, AnyTypedValueArrivesAsTypedInBothForms) {
    // These values contain markup, quotes or the CDATA terminator, one of them shaped like a
    // closing tag followed by a new element. They must come back as plain text and not change the
    // structure.
    for (const char* value : {"a<b", "x&y", "say \"hi\"", "it's", "a]]>b", "]]>", "]]>]]>",
                              "<![CDATA[x]]>", "</userName><evil>", "名字&<>"}) {
        EXPECT_EQ(readBack(NamedEnvelope("login").text("userName", value), "userName"), value);
        EXPECT_EQ(readBack(NamedEnvelope("login").cdata("userName", value), "userName"), value);
    }
}

TEST(NamedEnvelopeTest, ControlCharactersThatXmlCannotCarryAreLeftOut) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal: as a plain C string it would end at the embedded zero,
    // after "al".
    const std::string value = "\x02 al\0ice\x1b"s;
    EXPECT_EQ(readBack(NamedEnvelope("login").text("userName", value), "userName"), "alice");
    // Both forms drop the three control characters, but the space after the first one survives in
    // CDATA alone.
    EXPECT_EQ(readBack(NamedEnvelope("login").cdata("userName", value), "userName"), " alice");
}

TEST(NamedEnvelopeTest, TextFieldsLoseTheirEndSpaceCdataFieldsKeepIt) {
    struct Case {
        const char* value;
        const char* sentAsText;
    };
    // Trimming covers tabs and line breaks as well as spaces and leaves inner spaces alone. A
    // value of spaces only becomes an empty element.
    for (const Case& c : {Case{" secret ", "secret"}, Case{"\t\r\nsecret\n", "secret"},
                          Case{"two words", "two words"}, Case{"   ", ""}, Case{"", ""}}) {
        const std::string text = NamedEnvelope("login").text("passWord", c.value).body();
        EXPECT_EQ(text, std::string("<ROOT><login><passWord>") + c.sentAsText +
                            "</passWord></login></ROOT>")
            << c.value;
        // The written body is compared because XML reading normalises line ends: "\r\n" would come
        // back as "\n".
        EXPECT_EQ(NamedEnvelope("login").cdata("passWord", c.value).body(),
                  std::string("<ROOT><login><passWord><![CDATA[") + c.value +
                      "]]></passWord></login></ROOT>");
    }
}

}  // namespace
