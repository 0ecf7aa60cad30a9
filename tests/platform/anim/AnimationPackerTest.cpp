/*
 * Checks that the packer gathers the files a manifest names into bytes the reader accepts, or
 * refuses with a reason. Disk takes the place of the file system: a map of contents plus a log of
 * the names asked for. The log shows which entries were read, and that a name leading outside was
 * not tried.
 */
#include "platform/anim/AnimationPacker.h"

#include <gtest/gtest.h>

#include <map>

#include "../picture/CraftedPictures.h"
#include "AnimationFixtures.h"
#include "platform/anim/AnimationReader.h"

namespace platform::anim {
namespace {

using animfixtures::oneSymbol;

struct Disk {
    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<std::string> asked;
    // The returned function points at this Disk, so the Disk has to outlive it.
    AnimationPacker::ReadEntry reader() {
        return [this](const std::string& name) -> std::optional<std::vector<uint8_t>> {
            // Logged before the lookup, so names that are not found are recorded too.
            asked.push_back(name);
            auto found = files.find(name);
            if (found == files.end()) {
                return std::nullopt;
            }
            return found->second;
        };
    }
};

TEST(AnimationPacker, PacksTheNamedEntriesIntoAFileTheReaderAccepts) {
    Disk disk{{{"a/1.png", crafted::png(3, 2)}, {"cue.wav", crafted::text("RIFF")}}, {}};
    const std::string manifest =
        "<animation root=\"m\" sound=\"cue.wav\"><symbol id=\"m\" frames=\"2\">"
        "<frame n=\"1\" picture=\"a/1.png\"/><frame n=\"2\" picture=\"a/1.png\"/>"
        "</symbol></animation>";
    std::string why;
    auto packed = AnimationPacker::pack(manifest, disk.reader(), why);
    ASSERT_TRUE(packed) << why;
    // Two frames name a/1.png, but it is asked for once, and the sound comes after the pictures.
    EXPECT_EQ(disk.asked, (std::vector<std::string>{"a/1.png", "cue.wav"}));
    auto file = AnimationReader::read(*packed, why);
    ASSERT_TRUE(file) << why;
    EXPECT_EQ(file->pictures.at(0).width, 3);
    EXPECT_EQ(file->sound->bytes, crafted::text("RIFF"));
}

TEST(AnimationPacker, RefusesWhatTheClientWouldRefuseWithoutReadingOutsideNames) {
    struct Case {
        const char* what;
        std::string manifest;
        const char* reasonHas;
    };
    // gone.png is not on the disk, whereas t.png is there but holds plain text, so its refusal
    // comes from the content and not from a failed read.
    const Case cases[] = {
        {"missing file", oneSymbol(1, "<frame n=\"1\" picture=\"gone.png\"/>"), "cannot be read"},
        {"escaping name", oneSymbol(1, "<frame n=\"1\" picture=\"../x.png\"/>"),
         "no plain relative name"},
        {"bad manifest", oneSymbol(1, "<tween/>"), "unknown element"},
        {"not a picture", oneSymbol(1, "<frame n=\"1\" picture=\"t.png\"/>"), "would be refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Disk disk{{{"t.png", crafted::text("text")}}, {}};
        std::string why;
        EXPECT_FALSE(AnimationPacker::pack(c.manifest, disk.reader(), why));
        EXPECT_NE(why.find(c.reasonHas), std::string::npos) << why;
        // For ../x.png the refusal must come before the read, so the log may hold no such name.
        for (const std::string& name : disk.asked) {
            EXPECT_EQ(name.find(".."), std::string::npos) << name;
        }
    }
}

}  // namespace
}  // namespace platform::anim
