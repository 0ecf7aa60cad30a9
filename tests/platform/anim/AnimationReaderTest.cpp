/*
 * Feeds the animation reader files built in memory, and checks that it refuses malformed or
 * oversized ones with a fitting reason and reads a good one back part by part. Most refusals are
 * rows of one table, which pairs a function that builds the bytes with a piece of the reason
 * expected. Small builders add what the shared fixture does not offer: renamed entries, deep
 * nesting and trees that grow exponentially. The last test checks the rule for entry names on its
 * own.
 */
#include "platform/anim/AnimationReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../picture/CraftedPictures.h"
#include "AnimationFixtures.h"
#include "platform/anim/ZipContainer.h"

namespace platform::anim {
namespace {

using animfixtures::Bytes;
using animfixtures::container;
using animfixtures::oneSymbol;

// The same bytes with every occurrence of one name written as another of the same length.
Bytes renamed(Bytes bytes, const std::string& from, const std::string& to) {
    // The new name is written over the old one in place, so another length would shift or
    // overwrite the bytes behind it. A ZIP stores an entry's name in its local header and again in
    // the central directory, so more than one place has to change. The search goes on after the
    // copied name, which lets the loop end even if the new name contains the old.
    auto at = bytes.begin();
    while ((at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end()) {
        at = std::copy(to.begin(), to.end(), at);
    }
    return bytes;
}

std::string nestedChain(int depth) {
    std::string symbols;
    for (int i = 1; i <= depth; ++i) {
        const std::string child =
            i < depth ? "<child name=\"c\" symbol=\"s" + std::to_string(i + 1) + "\"/>" : "";
        symbols += "<symbol id=\"s" + std::to_string(i) + "\" frames=\"1\">" + child + "</symbol>";
    }
    return "<animation root=\"s1\">" + symbols + "</animation>";
}

// Each level holds the next one eight times: few symbols, an exponential tree.
std::string fanOut(int levels) {
    std::string symbols;
    for (int i = 1; i <= levels; ++i) {
        std::string children;
        // The last level gets no children. Six levels make 1 + 8 + 64 + 512 + 4096 + 32768 = 37449
        // clips out of six symbols, so limits on symbols or depth alone would not catch it. The
        // names c0 to c7 differ because two children of one name are refused.
        for (int k = 0; k < 8 && i < levels; ++k) {
            children += "<child name=\"c" + std::to_string(k) + "\" symbol=\"s" +
                        std::to_string(i + 1) + "\"/>";
        }
        symbols +=
            "<symbol id=\"s" + std::to_string(i) + "\" frames=\"1\">" + children + "</symbol>";
    }
    return "<animation root=\"s1\">" + symbols + "</animation>";
}

struct HostileCase {
    const char* what;
    // A function rather than bytes, so a file is built when its case runs and not during static
    // initialization, outside any test.
    std::function<Bytes()> bytes;
    const char* reasonHas;
};

// Names f.png without supplying it; the cases add the entry, or leave it out to get the missing
// frame.
const std::string kOneFrame = oneSymbol(1, "<frame n=\"1\" picture=\"f.png\"/>");

// The expected reason matters as much as the refusal: without it a case could pass because the
// file broke a different rule. 1001 frames is one past the limit of 1000, and 1e400 is written
// like a number but too large for a double.
const HostileCase kHostile[] = {
    {"no container", [] { return crafted::text("manifest"); }, "no valid ZIP"},
    {"cut container",
     [] {
         // A ZIP's central directory stands at the end of the file, so the first half has lost it.
         auto b = container(kOneFrame, {{"f.png", crafted::png(2, 2)}});
         b.resize(b.size() / 2);
         return b;
     },
     "no valid ZIP"},
    {"zip bomb",
     [] {
         // 40u << 20 is 41,943,040 zero bytes, which compress to very little, so the size has to
         // be judged by what the entry inflates to.
         return container(kOneFrame, {{"f.png", Bytes(40u << 20, 0)}});
     },
     "inflates to more than"},
    {"parent path",
     [] {
         // The f.png that the manifest wants is absent as well, yet the bad name must be the
         // reason given.
         return container(kOneFrame, {{"../f.png", crafted::png(2, 2)}});
     },
     "no plain relative name"},
    {"absolute path",
     [] {
         return container(kOneFrame, {{"/f.png", crafted::png(2, 2)}});
     },
     "no plain relative name"},
    {"inner dot-dot",
     [] {
         return container(kOneFrame, {{"a/../f.png", crafted::png(2, 2)}});
     },
     "no plain relative name"},
    {"backslash",
     [] {
         return container(kOneFrame, {{"a\\f.png", crafted::png(2, 2)}});
     },
     "no plain relative name"},
    {"duplicate name",
     [] {
         // The duplicate arises in the finished bytes, after the writer has taken two different
         // names. The manifest does not mention g.png, so it is not affected.
         return renamed(
             container(kOneFrame, {{"f.png", crafted::png(2, 2)}, {"g.png", crafted::png(2, 2)}}),
             "g.png", "f.png");
     },
     "appears twice"},
    {"no manifest",
     [] {
         ZipWriter w;
         w.add("f.png", crafted::png(2, 2));
         std::string why;
         return w.finish(why).value_or(Bytes{});
     },
     "no entry \"manifest.xml\""},
    {"manifest no XML", [] { return container("<animation", {}); }, "no XML"},
    {"missing frame", [] { return container(kOneFrame); }, "missing frame \"f.png\""},
    {"missing sound",
     [] {
         return container(
             "<animation root=\"m\" sound=\"s.ogg\"><symbol id=\"m\" frames=\"1\"/>"
             "</animation>");
     },
     "missing sound"},
    {"cycle",
     [] {
         return container(
             "<animation root=\"a\"><symbol id=\"a\" frames=\"1\">"
             "<child name=\"x\" symbol=\"b\"/></symbol><symbol id=\"b\" frames=\"1\">"
             "<child name=\"y\" symbol=\"a\"/></symbol></animation>");
     },
     "holds itself"},
    {"self", [] { return container(oneSymbol(1, "<child name=\"me\" symbol=\"main\"/>")); },
     "holds itself"},
    {"unknown element", [] { return container(oneSymbol(1, "<script>x</script>")); },
     "unknown element \"script\""},
    {"unknown root", [] { return container("<movie/>"); }, "not \"animation\""},
    {"unknown symbol", [] { return container(oneSymbol(1, "<child name=\"a\" symbol=\"z\"/>")); },
     "no symbol is called \"z\""},
    {"frame beyond count", [] { return container(oneSymbol(2, "<frame n=\"3\"/>")); },
     "from 1 to 2"},
    {"frame zero", [] { return container(oneSymbol(2, "<frame n=\"0\"/>")); }, "from 1 to 2"},
    {"frame twice", [] { return container(oneSymbol(2, "<frame n=\"1\"/><frame n=\"1\"/>")); },
     "twice"},
    {"too many frames", [] { return container(oneSymbol(1001, "")); }, "from 1 to 1000"},
    {"child twice",
     [] { return container(oneSymbol(1, "<child name=\"a\"/><child name=\"a\"/>")); },
     "two children called"},
    {"bad coordinate", [] { return container(oneSymbol(1, "<child name=\"a\" x=\"1e400\"/>")); },
     "no number"},
    {"too deep", [] { return container(nestedChain(17)); }, "nests"},
    {"exponential tree", [] { return container(fanOut(6)); }, "too many clips"},
    {"huge frame picture",
     [] {
         return container(kOneFrame, {{"f.png", crafted::pngDeclaring(9000, 2)}});
     },
     "\"f.png\" is refused"},
    {"frame picture not PNG",
     [] {
         // The name ends in .png but the content is JPEG; the f.exe case below is the reverse.
         // Name and content are both checked.
         return container(kOneFrame, {{"f.png", crafted::jpeg(2, 2)}});
     },
     "it is no PNG"},
    {"frame named without .png",
     [] {
         return container(oneSymbol(1, "<frame n=\"1\" picture=\"f.exe\"/>"),
                          {{"f.exe", crafted::png(2, 2)}});
     },
     "is no PNG"},
    {"entry nobody names",
     [] {
         return container(kOneFrame,
                          {{"f.png", crafted::png(2, 2)}, {"run.sh", crafted::text("rm -rf ~")}});
     },
     "does not name"},
};

TEST(AnimationReader, RefusesHostileFilesWithAReason) {
    for (const HostileCase& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        std::string why;
        EXPECT_FALSE(AnimationReader::read(hostile.bytes(), why));
        EXPECT_NE(why.find(hostile.reasonHas), std::string::npos) << why;
    }
}

TEST(AnimationReader, RefusesMoreEntriesThanTheLimitBeforeReadingAny) {
    AnimationLimits limits;
    // The manifest counts as an entry, so two pictures make 3. g.png is also named by nobody, but
    // the count is checked first and gives the reason.
    limits.maxEntries = 2;
    std::string why;
    EXPECT_FALSE(AnimationReader::read(
        container(kOneFrame, {{"f.png", crafted::png(2, 2)}, {"g.png", crafted::png(2, 2)}}), why,
        limits));
    EXPECT_NE(why.find("3 entries, more than 2"), std::string::npos) << why;
}

TEST(AnimationReader, ReadsEveryPartOfAGoodFileBack) {
    const std::string manifest =
        "<animation root=\"main\" frameRate=\"12\" sound=\"cue.ogg\">"
        "<symbol id=\"main\" frames=\"3\">"
        "<frame n=\"1\" picture=\"main/1.png\" x=\"-4\" y=\"-8\"/>"
        "<frame n=\"3\" picture=\"main/3.png\"/>"
        "<child name=\"MV\" symbol=\"pet\" x=\"10\" y=\"20\" tint=\"true\">"
        "<at frame=\"3\" x=\"11\" y=\"21\"/></child>"
        "<child name=\"anchor1\"><at frame=\"1\" x=\"5\" y=\"6\"/></child>"
        "</symbol>"
        "<symbol id=\"pet\" frames=\"2\"><frame n=\"2\" picture=\"main/1.png\"/></symbol>"
        "</animation>";
    // main/ is a directory entry without content: it is accepted although the manifest does not
    // name it, unlike the run.sh file above.
    auto bytes = container(manifest, {{"main/1.png", crafted::png(4, 3)},
                                      {"main/3.png", crafted::png(5, 6)},
                                      {"main/", {}},
                                      {"cue.ogg", crafted::text("OggS")}});
    std::string why;
    auto file = AnimationReader::read(bytes, why);
    ASSERT_TRUE(file) << why;

    EXPECT_EQ(file->frameRate, 12);
    ASSERT_EQ(file->symbols.size(), 2u);
    // Links are indices: root and a child's symbol point into symbols, a keyframe's picture into
    // pictures.
    const Symbol& main = file->symbols[file->root];
    EXPECT_EQ(main.id, "main");
    EXPECT_EQ(main.frames, 3);
    ASSERT_EQ(main.keyframes.size(), 2u);
    EXPECT_EQ(main.keyframes[0].offset, (Position{-4, -8}));
    EXPECT_EQ(main.keyframes[1].frame, 3);

    // One picture shown by two symbols is held once.
    ASSERT_EQ(file->pictures.size(), 2u);
    EXPECT_EQ(file->symbols[1].keyframes[0].picture, main.keyframes[0].picture);
    const FramePicture& third = file->pictures[*main.keyframes[1].picture];
    EXPECT_EQ(third.entry, "main/3.png");
    EXPECT_EQ(third.width, 5);
    EXPECT_EQ(third.height, 6);
    EXPECT_EQ(third.png, crafted::png(5, 6));

    ASSERT_EQ(main.children.size(), 2u);
    const ChildSpec& mv = main.children[0];
    EXPECT_EQ(mv.name, "MV");
    EXPECT_EQ(mv.symbol, 1u);
    EXPECT_TRUE(mv.tintable);
    ASSERT_EQ(mv.placements.size(), 2u);
    // The x and y of the child element become the first placement, ahead of the one from its at
    // element.
    EXPECT_EQ(mv.placements[0].position, (Position{10, 20}));
    EXPECT_EQ(mv.placements[1].frame, 3);
    // A placement on frame 1 is the child's position there.
    const ChildSpec& anchor = main.children[1];
    EXPECT_FALSE(anchor.symbol);
    // One and not two: the at on frame 1 takes the place of the starting position.
    ASSERT_EQ(anchor.placements.size(), 1u);
    EXPECT_EQ(anchor.placements[0].position, (Position{5, 6}));

    ASSERT_TRUE(file->sound);
    EXPECT_EQ(file->sound->bytes, crafted::text("OggS"));
}

TEST(ZipContainer, TellsPlainRelativeNames) {
    // a..b.png passes because dots are refused only as a whole segment, . or .., and not inside a
    // longer one.
    for (const char* plain : {"a.png", "pet/body/1.png", "a..b.png"}) {
        EXPECT_TRUE(ZipContainer::isPlainRelativeName(plain)) << plain;
    }
    for (const char* bad : {"", "/a", "a//b", "./a", "a/.", "..", "a/../b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(ZipContainer::isPlainRelativeName(bad)) << bad;
    }
}

}  // namespace
}  // namespace platform::anim
