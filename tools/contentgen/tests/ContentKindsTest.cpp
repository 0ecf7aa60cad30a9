/*
 * Runs the content kinds and the sink they write through against a scratch folder on disk. One
 * test runs every kind and reads the results back with the animation reader or the picture
 * decoder. The other two drive a sink directly, once with input it must refuse and once with one
 * animation and one picture. A sink gathers failures in a list, so the tests check failures() and
 * filesWritten() after the writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ContentKinds.h"
#include "platform/anim/AnimationFormat.h"
#include "platform/anim/AnimationReader.h"
#include "platform/files/PosixFile.h"
#include "platform/picture/Picture.h"

namespace contentgen {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, since the test's name is part of the path. The folder is
// not created here; that is left to the writes.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("contentgen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left files, which the directory walk would
        // count as fresh output. Removing a folder that does not exist is no error.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

// Whatever a kind writes is something the client itself accepts: every animation file reads
// back with the client's reader and every picture decodes within the client's limits.
TEST_F(ContentFolder, EveryKindWritesFilesTheClientReads) {
    std::set<std::string_view> names;
    for (const auto& kind : contentKinds()) {
        EXPECT_TRUE(names.insert(kind.name).second) << "two kinds named " << kind.name;
        // A subfolder for each kind keeps two kinds that use the same file name from overwriting
        // each other.
        ContentSink sink(root_ / kind.name);
        kind.write(sink);
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(sink.failures().empty()) << kind.name << ": " << sink.failures().front();
        EXPECT_GT(sink.filesWritten(), 0) << kind.name << " wrote nothing";
    }
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const auto bytes = platform::PosixFile::readWhole(entry.path());
        ASSERT_TRUE(bytes) << entry.path();
        std::string why;
        // Anything without the animation extension has to decode as a picture, so a kind that
        // writes another sort of file fails here.
        if (entry.path().extension() == platform::anim::kFileExtension) {
            EXPECT_TRUE(platform::anim::AnimationReader::read(*bytes, why)) << entry.path() << why;
        } else {
            EXPECT_TRUE(platform::Picture::decode(*bytes, &why)) << entry.path() << why;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ContentFolder, RefusesNamesOutsideTheTreeAndDraftsTheClientWouldRefuse) {
    ContentSink sink(root_ / "tree");
    for (const char* name : {"../escape.png", "/abs.png", "a/./b.png", ""}) {
        sink.writeBytes(name, {1, 2, 3});
    }
    // The manifest names m as its root but defines no symbol.
    sink.writeAnimation("broken.zanim", AnimationDraft{"<animation root=\"m\"/>", {}});
    // Four refused names and one refused draft make five failures.
    EXPECT_EQ(sink.failures().size(), 5u);
    EXPECT_EQ(sink.filesWritten(), 0);
    // Where "../escape.png" would land if it were joined to the sink's folder unchecked.
    EXPECT_FALSE(fs::exists(root_ / "escape.png"));
    // Refused input must not even leave the sink's own folder behind.
    EXPECT_FALSE(fs::exists(root_ / "tree"));
}

TEST_F(ContentFolder, WritesAPackedAnimationAndAPicture) {
    ContentSink sink(root_);
    AnimationDraft draft;
    draft.manifest =
        "<animation root=\"m\"><symbol id=\"m\" frames=\"2\">"
        "<frame n=\"1\" picture=\"f/1.png\"/></symbol></animation>";
    // The key has to equal the frame's picture attribute in the manifest.
    draft.entries["f/1.png"] = ContentSink::paintPng(4, 3, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
    });
    sink.writeAnimation("Kind/a.zanim", draft);
    // Width and height differ so that swapping them would show in the checks below.
    sink.writePng("Kind/b.png", 5, 6, [](cairo_t*) {});
    ASSERT_TRUE(sink.failures().empty()) << sink.failures().front();
    EXPECT_EQ(sink.filesWritten(), 2);
    std::string why;
    auto file = platform::anim::AnimationReader::read(
        *platform::PosixFile::readWhole(root_ / "Kind/a.zanim"), why);
    ASSERT_TRUE(file) << why;
    auto picture = platform::Picture::decode(*platform::PosixFile::readWhole(root_ / "Kind/b.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 5);
    EXPECT_EQ(picture->height(), 6);
}

}  // namespace
}  // namespace contentgen
