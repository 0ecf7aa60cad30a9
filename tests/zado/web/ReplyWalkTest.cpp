/*
 * Covers the layers that read a reply: WebReply parses it, ReplyFields lists the wanted names and
 * holds their values, and ReplyWalk moves values from one to the other. Its walks differ in depth:
 * fieldWalk reads the children of the root, while the row and list walks go one level deeper, into
 * groups. They also differ on empty elements, which fieldWalk stores and rowWalk skips. On an
 * unreadable body the walks find nothing and leave the fields unset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/web/ReplyFields.h"
#include "zado/web/ReplyWalk.h"
#include "zado/web/WebReply.h"

using zado::web::ReplyFields;
using zado::web::ReplyWalk;
using zado::web::WebReply;

namespace {

TEST(WebReplyTest, RootAttributesAreAbsentOrTheirText) {
    WebReply reply(R"(<root loginSuccess="1" downUrl="" lockuser="a &amp; b"/>)");
    ASSERT_TRUE(reply.isReadable());
    EXPECT_EQ(reply.attribute("loginSuccess"), "1");
    EXPECT_EQ(reply.attribute("downUrl"), "");
    EXPECT_EQ(reply.attribute("lockuser"), "a & b");
    EXPECT_FALSE(reply.attribute("registerFigure"));
    // An absent optional is unequal to the empty text, so a missing attribute can be told from an
    // empty one such as "downUrl".
    EXPECT_NE(reply.attribute("registerFigure"), "");
}

TEST(WebReplyTest, UnreadableBodiesGiveNothing) {
    for (const char* body : {"", "   ", "not xml", "<root><a></root>", "\xff\xfe<"}) {
        WebReply reply(body);
        EXPECT_FALSE(reply.isReadable()) << body;
        EXPECT_FALSE(reply.attribute("loginSuccess"));
        ReplyFields fields{"flg"};
        EXPECT_FALSE(ReplyWalk::fieldWalk(reply, fields));
        // This walk has no result to check, so the field being still unset shows that nothing was
        // written.
        ReplyWalk::rowWalk(reply, fields);
        EXPECT_FALSE(fields.get("flg"));
        EXPECT_TRUE(ReplyWalk::rowRecords(reply, fields).empty());
        EXPECT_TRUE(ReplyWalk::listWalk(reply).empty());
    }
}

// In "a" the text x and the CDATA section are two children, so y is not included. The first child
// of "d" is an element and carries no text itself, which gives the empty text instead of 1.
TEST(WebReplyTest, GetNodeValueReadsOnlyTheFirstChild) {
    WebReply reply("<r><a>x<![CDATA[y]]></a><b/><c><![CDATA[<z>]]></c><d><e>1</e></d></r>");
    const auto root = reply.root();
    EXPECT_EQ(WebReply::getNodeValue(root.child("a")), "x");
    EXPECT_EQ(WebReply::getNodeValue(root.child("b")), "");
    EXPECT_EQ(WebReply::getNodeValue(root.child("c")), "<z>");
    EXPECT_EQ(WebReply::getNodeValue(root.child("d")), "");
}

TEST(FieldWalkTest, LaterDuplicatesWinAndTheRootNameCanBeRequired) {
    const std::string content = "<flg>1</flg><other>x</other><flg>2</flg><name> spaced </name>";
    WebReply underRoot("<root>" + content + "</root>");
    // The names given here act as a filter: "other" occurs in the reply but is not collected, and
    // "missing" stays unset.
    ReplyFields fields{"flg", "name", "missing"};
    EXPECT_TRUE(ReplyWalk::fieldWalk(underRoot, fields, "root"));
    EXPECT_EQ(fields.get("flg"), "2");
    EXPECT_EQ(fields.get("name"), " spaced ");
    EXPECT_FALSE(fields.get("missing"));
    EXPECT_FALSE(fields.get("other"));

    WebReply underOther("<ROOT>" + content + "</ROOT>");
    ReplyFields untouched{"flg"};
    // The root name is compared with case, so "ROOT" fails against "root" and the fields are not
    // touched. Without a required name the same reply is read.
    EXPECT_FALSE(ReplyWalk::fieldWalk(underOther, untouched, "root"));
    EXPECT_EQ(untouched.valueOr("flg", ""), "");
    EXPECT_TRUE(ReplyWalk::fieldWalk(underOther, untouched));
    EXPECT_EQ(untouched.get("flg"), "2");
}

TEST(FieldWalkTest, AnEmptyElementStoresTheEmptyText) {
    WebReply reply("<root><flg>1</flg><flg/></root>");
    ReplyFields fields{"flg"};
    // The empty second element overwrites the 1, because here the last occurrence counts even when
    // it holds nothing.
    ReplyWalk::fieldWalk(reply, fields, "root");
    EXPECT_EQ(fields.get("flg"), "");
}

TEST(RowWalkTest, ServiceInfoTakesTheLaterAddressAndKeepsWhatIsEmpty) {
    WebReply reply(
        "<root><info><serveUrl>http://a</serveUrl><CDNUrl>http://cdn</CDNUrl></info>"
        "<info><serveUrl>http://b</serveUrl><CDNUrl></CDNUrl><requestURL>Halvor</requestURL>"
        "</info><lonely/><text>not a group</text></root>");
    ReplyFields fields{"serveUrl", "requestURL", "CDNUrl"};
    // Groups are merged into one set of fields. The second address replaces the first, but the
    // empty "CDNUrl" of the second group does not erase the value from the first.
    ReplyWalk::rowWalk(reply, fields);
    EXPECT_EQ(fields.get("serveUrl"), "http://b");
    EXPECT_EQ(fields.get("CDNUrl"), "http://cdn");
    EXPECT_EQ(fields.get("requestURL"), "Halvor");

    WebReply onlyEmpty("<root><info><CDNUrl/></info></root>");
    ReplyFields earlier{"CDNUrl"};
    ReplyWalk::rowWalk(onlyEmpty, earlier);
    // Since an empty element is never stored, the field stays unset and the caller's fallback
    // applies.
    EXPECT_EQ(earlier.valueOr("CDNUrl", "http://earlier"), "http://earlier");
}

// Both bodies hold the same data, one with line breaks and tabs between elements. That white space
// must not turn into rows or values, while the spaces inside the id, " 1 ", are content and stay.
TEST(RowWalkTest, LayoutWhiteSpaceCarriesNoMeaning) {
    const std::string compact =
        "<root ok='1'><g><gameType>ZadoGameMobile</gameType><id> 1 </id></g>"
        "<g><gameType>ZadoGameTextMobile</gameType><id>2</id></g></root>";
    const std::string indented =
        "<root ok='1'>\n  <g>\n    <gameType>ZadoGameMobile</gameType>\n    <id> 1 </id>\n  "
        "</g>\r\n\t<g>\n    <gameType>ZadoGameTextMobile</gameType>\n    <id>2</id>\n  </g>\n"
        "</root>\n";
    std::vector<std::vector<std::string>> seen;
    for (const std::string& body : {compact, indented}) {
        WebReply reply(body);
        std::vector<std::string> values;
        // The fields passed in serve as a template: each group yields a record of its own with
        // these names, instead of all groups being merged as in rowWalk. A name that no group
        // carries falls back to "?".
        for (const ReplyFields& row :
             ReplyWalk::rowRecords(reply, ReplyFields{"gameType", "id", "unset"})) {
            values.push_back(row.valueOr("gameType", "?") + "|" + row.valueOr("id", "?") + "|" +
                             row.valueOr("unset", "?"));
        }
        seen.push_back(values);
    }
    EXPECT_EQ(seen[0],
              (std::vector<std::string>{"ZadoGameMobile| 1 |?", "ZadoGameTextMobile|2|?"}));
    EXPECT_EQ(seen[1], seen[0]);
}

TEST(RowWalkTest, EntriesListEveryFieldOfEveryGroup) {
    WebReply reply(
        "<root><Zado><zado1>120</zado1><zado2/><zado3>7</zado3></Zado><x><zado5>1300</zado5></x>"
        "</root>");
    // No names are asked for here, so entries carry their own. The empty "zado2" is left out and
    // the groups are flattened into one sequence.
    const std::vector<ReplyWalk::Entry> expected{
        {"zado1", "120"}, {"zado3", "7"}, {"zado5", "1300"}};
    EXPECT_EQ(ReplyWalk::rowEntries(reply), expected);
}

TEST(ListWalkTest, ListsAreNamedByC0AndCarryTheirC1Items) {
    WebReply reply(
        "<root><a><c0>YiFu</c0><c1>YiFu0RW1</c1><c1/><c2>skip</c2><c1>YiFu1RW3</c1></a>"
        "<b><c1>no name</c1><c0>late</c0></b><c><c0>next</c0><c1>1</c1></c><d/><c0>bare</c0>"
        "</root>");
    const auto lists = ReplyWalk::listWalk(reply);
    // Two of the groups give a list. The one where "c1" comes before "c0" gives none, nor do the
    // empty group and the "c0" directly under the root.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].name, "YiFu");
    // The empty "c1" is dropped and "c2" is ignored, and neither ends the list: the item after
    // them is still collected.
    EXPECT_EQ(lists[0].items, (std::vector<std::string>{"YiFu0RW1", "YiFu1RW3"}));
    EXPECT_EQ(lists[1].name, "next");
    EXPECT_EQ(lists[1].items, std::vector<std::string>{"1"});
}

}  // namespace
