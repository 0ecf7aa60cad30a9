/*
 * Feeds literal XML to XmlDocument and checks the result through XmlNode handles: malformed input
 * gives a document that tests false and carries an error text, and lookups that find nothing give
 * empty strings or empty nodes. Both parse and parseOwned are driven, the latter also in the mode
 * that keeps what was read before a break. childNames flattens one level of children into strings,
 * so that order and kind can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"

using platform::XmlDocument;
using platform::XmlNode;

namespace {

// Elements give their name and other children "#text:" plus their text, so <m>x<i/>y</m> yields
// "#text:x", "i", "#text:y". CDATA shows up in the same form as plain text.
std::vector<std::string> childNames(XmlNode node) {
    std::vector<std::string> names;
    for (XmlNode child : node.children()) {
        names.emplace_back(child.isElement() ? child.name() : "#text:" + std::string(child.text()));
    }
    return names;
}

TEST(XmlDocumentTest, MalformedTextIsAnErrorValue) {
    // A complete root does not save the text: "<a/><" fails on the stray bracket after it, and "<a
    // x=1/>" on the unquoted value. "plain text" fails for want of an element.
    for (const char* text : {"", "   ", "plain text", "<a>", "<a><b></a>", "<a/><", "<a x=1/>"}) {
        auto doc = XmlDocument::parse(text);
        EXPECT_FALSE(doc) << text;
        EXPECT_FALSE(doc.error().empty()) << text;
        EXPECT_FALSE(doc.firstNode()) << text;
        EXPECT_TRUE(doc.firstNode().name().empty());
    }
}

TEST(XmlDocumentTest, ChildrenInOrderWithWhiteSpaceOnlyTextDropped) {
    auto doc = XmlDocument::parse("<r>\n  <a/> <b>x</b>\ttext <!-- note --><?pi x?><c/></r>");
    ASSERT_TRUE(doc) << doc.error();
    // The blank between a and b is dropped, but "\ttext " keeps its outer white space because it
    // holds other characters too. The comment and the processing instruction leave no node.
    EXPECT_EQ(childNames(doc.documentElement()),
              (std::vector<std::string>{"a", "b", "#text:\ttext ", "c"}));
}

TEST(XmlDocumentTest, ValueIsTheFirstChildsTextOrCdata) {
    auto doc = XmlDocument::parse(
        "<r><t>a &amp; &lt;b&gt; &#x4F60;&#22909;</t><c><![CDATA[<x>&amp;]]></c><blank>   </blank>"
        "<empty/><nested><i>1</i>tail</nested><pieces>a<![CDATA[b]]>c</pieces>"
        "<spaced>  keep  </spaced></r>");
    ASSERT_TRUE(doc) << doc.error();
    XmlNode root = doc.documentElement();
    // One character reference is hexadecimal and one decimal; both must decode.
    EXPECT_EQ(root.child("t").value(), "a & <b> 你好");
    // References inside CDATA are not decoded, so &amp; stays five characters long.
    EXPECT_EQ(root.child("c").value(), "<x>&amp;");
    EXPECT_EQ(root.child("blank").value(), "");
    EXPECT_EQ(root.child("empty").value(), "");
    // The first child is the element i, so neither its "1" nor the later "tail" counts.
    EXPECT_EQ(root.child("nested").value(), "");
    // Pieces are not joined: the CDATA "b" and the final "c" are separate nodes after the first.
    EXPECT_EQ(root.child("pieces").value(), "a");
    EXPECT_EQ(root.child("spaced").value(), "  keep  ");
    EXPECT_EQ(root.child("missing").value(), "");
}

TEST(XmlDocumentTest, LeadingTextIsTheFirstChildNode) {
    auto doc = XmlDocument::parse("<r><b>x</b><m>x<i/>y</m><c><![CDATA[z]]>w</c><e/></r>");
    ASSERT_TRUE(doc);
    XmlNode root = doc.documentElement();
    EXPECT_TRUE(root.child("b").hasChildren());
    EXPECT_EQ(childNames(root.child("b")), std::vector<std::string>{"#text:x"});
    EXPECT_EQ(childNames(root.child("m")), (std::vector<std::string>{"#text:x", "i", "#text:y"}));
    EXPECT_EQ(childNames(root.child("c")), (std::vector<std::string>{"#text:z", "#text:w"}));
    EXPECT_FALSE(root.child("e").hasChildren());
    XmlNode text = root.child("b").firstChild();
    EXPECT_TRUE(text.isText());
    EXPECT_FALSE(text.isElement());
    EXPECT_EQ(text.name(), "");
    // value reads the first child and a text node has none; its characters come from text, which
    // in turn is empty on the element b.
    EXPECT_EQ(text.value(), "");
    EXPECT_FALSE(text.hasChildren());
    EXPECT_EQ(root.child("b").text(), "");
    EXPECT_EQ(root.child("m").value(), "x");
}

TEST(XmlDocumentTest, AttributesAndLookups) {
    auto doc = XmlDocument::parse(
        "<ROOT v='1 &amp; 2'><g><name>first</name></g><name>second</name><x k=\"\"/></ROOT>");
    ASSERT_TRUE(doc);
    XmlNode root = doc.documentElement();
    EXPECT_EQ(root.name(), "ROOT");
    EXPECT_EQ(root.attribute("v"), "1 & 2");
    EXPECT_EQ(root.attribute("missing"), "");
    EXPECT_EQ(root.findAttribute("v"), "1 & 2");
    EXPECT_FALSE(root.findAttribute("missing"));
    // findAttribute tells absent from empty: a missing attribute tests false, while k="" is found
    // and equals the empty string. attribute answers "" for a missing one.
    EXPECT_EQ(root.firstDescendant("x").findAttribute("k"), "");
    // child looks at direct children only and so passes over the name inside g; firstDescendant
    // goes in document order and meets that one first.
    EXPECT_EQ(root.child("name").value(), "second");
    EXPECT_EQ(root.firstDescendant("name").value(), "first");
    // The search stays below its starting node: x is a sibling of g.
    EXPECT_FALSE(root.child("g").firstDescendant("x"));
    EXPECT_TRUE(root.firstDescendant("x"));
    EXPECT_FALSE(XmlNode().child("a").firstDescendant("b"));
}

TEST(XmlDocumentTest, TextBeforeTheDocumentElementIsTheFirstNode) {
    auto doc = XmlDocument::parse("abc<a><b/></a>");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc.firstNode().isElement());
    EXPECT_EQ(doc.firstNode().text(), "abc");
    EXPECT_EQ(doc.documentElement().name(), "a");
}

TEST(XmlDocumentTest, UnknownEntitiesStayLiteralAndDoctypesAreNotExpanded) {
    auto doc = XmlDocument::parse("<!DOCTYPE r [<!ENTITY e \"boom\">]><r><v>&e;&unknown;</v></r>");
    ASSERT_TRUE(doc) << doc.error();
    // The declaration of e in the doctype makes no difference: &e; stays as written, just like the
    // undeclared &unknown;.
    EXPECT_EQ(doc.documentElement().child("v").value(), "&e;&unknown;");
}

TEST(XmlDocumentTest, OwnedTextParsesInPlaceWithTheSameResult) {
    std::string text = "<k><g><c0>v&amp;w</c0></g></k>";
    auto doc = XmlDocument::parseOwned(std::move(text));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc.firstNode().child("g").child("c0").value(), "v&w");
    // A string this short is usually stored inside the std::string object, so moving it changes
    // the address of its characters. Parsing in place has to survive that.
    auto shortDoc = XmlDocument::parseOwned(std::string("<a>b</a>"));
    EXPECT_EQ(shortDoc.firstNode().value(), "b");
}

TEST(XmlDocumentTest, DeepNestingDoesNotExhaustTheStack) {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += "<d>";
    }
    for (int i = 0; i < 20000; ++i) {
        text += "</d>";
    }
    auto doc = XmlDocument::parse(text);
    ASSERT_TRUE(doc) << doc.error();
    // A name that does not occur forces the search through all 20000 levels, so the lookup is
    // tested for depth as well as the parse.
    EXPECT_FALSE(doc.documentElement().firstDescendant("missing"));
}

}  // namespace

TEST(XmlDocumentTest, ATextThatBreaksOffKeepsWhatWasReadWholeWhenAsked) {
    struct Case {
        const char* text;
        // Null means that no root survives, whereas "" means a root without children.
        const char* kept;  // the names of the root's children and grandchildren, in order
    };
    // In the second case l is never closed, yet it stays because its first i was read whole; the
    // second i is cut off and dropped, which gives "a l[i]". In the third the open quote swallows
    // the rest, so only a remains.
    const Case cases[] = {
        {"<r><a>1</a><b>2</b><c>3", "a b"},
        {"<r><a>1</a><l><i>x</i><i>y", "a l[i]"},
        {"<r><a>1</a><b c=\"1></r>", "a"},
        {"<r><a>1</a></b>", ""},
        {"<r><a>1", ""},
        {"<r", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto doc = XmlDocument::parseOwned(c.text, XmlDocument::OnBreak::KeepWhatWasRead);
        EXPECT_FALSE(doc);
        EXPECT_FALSE(doc.error().empty());
        const XmlNode root = doc.documentElement();
        // Must come before the comparison at the end of the loop, since a std::string cannot be
        // compared with a null pointer.
        if (c.kept == nullptr) {
            EXPECT_FALSE(root);
            continue;
        }
        ASSERT_TRUE(root);
        std::string names;
        for (const XmlNode child : root.children()) {
            names += (names.empty() ? "" : " ") + std::string(child.name());
            std::string inner;
            for (const XmlNode grandchild : child.children()) {
                if (grandchild.isElement()) {
                    inner += grandchild.name();
                }
            }
            if (!inner.empty()) {
                names += "[" + inner + "]";
            }
        }
        EXPECT_EQ(names, c.kept);
    }
    // Unasked, a broken text keeps nothing.
    EXPECT_FALSE(XmlDocument::parseOwned("<r><a>1</a><b>").documentElement());
}
