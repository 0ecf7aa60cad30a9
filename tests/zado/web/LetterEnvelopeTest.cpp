/*
 * Follows a letter-coded request from building to reply. LetterEnvelope names its fields a, b, c
 * by position, LetterPoster sends the body to a path formed from the operation name, and
 * LetterReply reads the answer under an expected root. Since names come from position alone, the
 * order of the value calls is part of the protocol. A scripted HTTP client stands in for the
 * network and answers when the test tells it to.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/http/ScriptedHttpClient.h"
#include "zado/web/LetterEnvelope.h"
#include "zado/web/LetterPoster.h"
#include "zado/web/LetterReply.h"
#include "zado/web/WebReply.h"

using zado::web::LetterEnvelope;
using zado::web::LetterPoster;
using zado::web::LetterReply;

namespace {

TEST(LetterEnvelopeTest, FieldsAreLettersInOrderEachInOneCdataSection) {
    // The account takes letters a and b, so the first value added afterwards becomes c.
    EXPECT_EQ(LetterEnvelope::withAccount("alice", "pw").value("42").body(),
              "<r><i><a><![CDATA[alice]]></a><b><![CDATA[pw]]></b><c><![CDATA[42]]></c></i></r>");
    EXPECT_EQ(LetterEnvelope().value("").body(), "<r><i><a><![CDATA[]]></a></i></r>");
    EXPECT_EQ(LetterEnvelope().value(std::int64_t{7}).value("p").body(),
              "<r><i><a><![CDATA[7]]></a><b><![CDATA[p]]></b></i></r>");
    EXPECT_EQ(LetterEnvelope().body(), "<r><i></i></r>");
}

TEST(LetterEnvelopeTest, AValueHoldingTheCdataEndArrivesUnchanged) {
    const std::string notice = "a]]>b<c>&]]>";
    const std::string body = LetterEnvelope().value(notice).body();
    // A CDATA section ends at the first "]]>", so each occurrence is split after "]]": one section
    // closes there and the next opens with ">". The value holds two occurrences and therefore
    // becomes three sections.
    EXPECT_EQ(body, "<r><i><a><![CDATA[a]]]]><![CDATA[>b<c>&]]]]><![CDATA[>]]></a></i></r>");
    // The service reads the sections joined: the value itself.
    const zado::web::WebReply read(body);
    ASSERT_TRUE(read.isReadable());
    std::string joined;
    // Each section arrives as a child of its own, so reading just the first would give "a]]"
    // instead of the whole value.
    for (const auto& piece : read.root().child("i").child("a").children()) {
        joined += piece.text();
    }
    EXPECT_EQ(joined, notice);
}

TEST(LetterEnvelopeTest, NoRequestHasMoreThanTwentySixFields) {
    LetterEnvelope letter;
    // The 26 fields use up the letters a to z. The next call has no name left and throws instead
    // of producing a malformed element.
    for (int field = 0; field < 26; ++field) {
        letter.value("x");
    }
    EXPECT_NE(letter.body().find("<z><![CDATA[x]]></z>"), std::string::npos);
    EXPECT_THROW(letter.value("x"), std::length_error);
}

TEST(LetterPosterTest, EachOperationGoesToItsPathAsTextXml) {
    platform::ScriptedHttpClient http;
    zado::web::WebRequestPoster poster(http);
    LetterPoster letters(poster);
    std::string reply;
    bool failed = false;
    // No failure callback is given here, so that argument is optional.
    letters.post("http://service", "GetMyFamilyInfo", LetterEnvelope::withAccount("a", "b"),
                 [&reply](const std::string& text) { reply = text; });
    letters.post(
        "http://service", "QuitFamily", LetterEnvelope(), [](const std::string&) {},
        [&failed] { failed = true; });
    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_EQ(http.request(0).url, "http://service/web/ZadoGame/GetMyFamilyInfo.do");
    EXPECT_EQ(http.request(0).contentType, "text/xml");
    EXPECT_EQ(http.request(1).url, "http://service/web/ZadoGame/QuitFamily.do");
    // Both requests are pending until this point. Each answer is addressed by request index, so
    // the success of the first and the failure of the second reach their own callbacks.
    http.respond(0, "<r><a>1</a></r>");
    http.fail(1);
    EXPECT_EQ(reply, "<r><a>1</a></r>");
    EXPECT_TRUE(failed);
}

TEST(LetterReplyTest, TheResultCodeIsTheLastChildATakenAsText) {
    // The code is compared as text, so "01" stays distinct from "1". A missing element, an empty
    // one and a foreign root all give the empty code.
    const struct {
        const char* body;
        const char* code;
    } kCases[] = {
        {"<r><a>1</a></r>", "1"},
        {"<r><a>01</a></r>", "01"},
        {"<r><a>1</a><b>x</b><a>2</a></r>", "2"},
        {"<r><a/></r>", ""},
        {"<r><b>1</b></r>", ""},
        {"<r/>", ""},
        {"<root><a>1</a></root>", ""},
        {"<r><a><![CDATA[3]]></a></r>", "3"},
    };
    for (const auto& entry : kCases) {
        EXPECT_EQ(LetterReply(entry.body, LetterReply::kFamilyRoot).resultCode(), entry.code)
            << entry.body;
    }
    // A forum reads "root" and treats "r" as carrying nothing.
    EXPECT_EQ(LetterReply("<root><a>1</a></root>", LetterReply::kForumRoot).resultCode(), "1");
    EXPECT_FALSE(LetterReply("<r><a>1</a></r>", LetterReply::kForumRoot).carries());
}

TEST(LetterReplyTest, ABodyWithoutRootStopsItsHandlerAndReadsKeepTheirValues) {
    for (const char* body : {"", "not xml", "<r><a>"}) {
        const LetterReply reply(body, LetterReply::kFamilyRoot);
        EXPECT_FALSE(reply.hasRoot()) << body;
        std::string kept = "before";
        // Reading overwrites a target when its element is found and otherwise leaves it alone, so
        // callers can set defaults beforehand. This holds for a body without a root and, below,
        // for a readable one that lacks the field.
        reply.read({{"a", &kept}});
        EXPECT_EQ(kept, "before");
    }
    std::string uid = "before";
    LetterReply("<r><a>1</a></r>", LetterReply::kFamilyRoot).read({{"f", &uid}});
    EXPECT_EQ(uid, "before");
}

TEST(LetterReplyTest, EveryChildOfAListIsARowAndTheLaterFieldWins) {
    const zado::web::WebReply document(
        "<r><fami><x><a>one</a><a>uno</a></x><y><b>2</b></y>text</fami></r>");
    const auto rows = LetterReply::rows(document.root().child("fami"));
    // The row elements may have any name, and the trailing text is not a row. A row maps just the
    // fields it carries, with "uno" replacing "one".
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("a"), "uno");
    EXPECT_EQ(rows[1].at("b"), "2");
}

}  // namespace
