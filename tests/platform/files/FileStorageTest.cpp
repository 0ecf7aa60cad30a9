/*
 * Checks the storage contract of writing, reading and removing whole files by name, first on both
 * backends and then on what only a disk has: temporary files, permissions and failing writes. The
 * last test covers how the data directory is chosen from the environment. Two tests change state
 * of the whole process, a resource limit with its signal handler and environment variables, and
 * put it back before they end.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <vector>

#include "TempDirectory.h"
#include "platform/files/DataDirectory.h"
#include "platform/files/DirectoryFileStorage.h"
#include "platform/files/MemoryFileStorage.h"

using namespace platform;
using platform::testing::TempDirectory;

namespace {

// Both backends must behave alike, so every case runs against each.
class FileStorageTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            // Neither "nested" nor "storage" exists yet, so the disk backend has to create the
            // missing parents before a write can succeed.
            storage = std::make_unique<DirectoryFileStorage>(temp / "nested" / "storage");
        } else {
            storage = std::make_unique<MemoryFileStorage>();
        }
    }
    // Declared before the storage, so it is destroyed after it and the folder outlives the backend
    // that works in it.
    TempDirectory temp;
    std::unique_ptr<FileStorage> storage;
};

TEST_P(FileStorageTest, WriteReplacesTheWholeFileAndRemoveDeletesIt) {
    // The second content is shorter than the first, so bytes left over from the old file would
    // show.
    const Bytes first{1, 2, 3, 4, 5}, second{9};
    EXPECT_FALSE(storage->exists("module.bin"));
    EXPECT_FALSE(storage->read("module.bin"));
    ASSERT_TRUE(storage->write("module.bin", first));
    ASSERT_TRUE(storage->write("module.bin", second));
    EXPECT_TRUE(storage->exists("module.bin"));
    EXPECT_EQ(storage->read("module.bin"), second);
    // An empty file reads as an empty value, which differs from the missing value for a file that
    // does not exist.
    ASSERT_TRUE(storage->write("empty", {}));
    EXPECT_EQ(storage->read("empty"), Bytes{});
    EXPECT_TRUE(storage->remove("module.bin"));
    EXPECT_FALSE(storage->exists("module.bin"));
    // Removing a name that was never written counts as success.
    EXPECT_TRUE(storage->remove("never-written"));
}

TEST_P(FileStorageTest, NamesThatCouldLeaveTheDirectoryAreRefused) {
    // The length of 5 keeps the zero byte and the "x" after it; without it the name would end at
    // "nul" and be an ordinary one. An absolute name matters because joining it to a path replaces
    // the whole path.
    const std::vector<std::string> names = {
        "", ".", "..", "../escape", "a/b", "/etc/passwd", std::string("nul\0x", 5)};
    for (const auto& name : names) {
        EXPECT_FALSE(storage->write(name, {1})) << name;
        EXPECT_FALSE(storage->read(name)) << name;
        EXPECT_FALSE(storage->exists(name)) << name;
        EXPECT_FALSE(storage->remove(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "nested" / "escape"));
}

// The generator turns the flag into a readable suffix for the test names.
INSTANTIATE_TEST_SUITE_P(Backends, FileStorageTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Disk" : "Memory"; });

TEST(DirectoryFileStorageTest, WriteLeavesNoTemporaryFileAndKeepsTheDirectoryPrivate) {
    TempDirectory temp;
    DirectoryFileStorage storage(temp / "store");
    ASSERT_TRUE(storage.write("a", {1, 2}));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp / "store")) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    const auto permissions = std::filesystem::status(temp / "store").permissions();
    // Only the bits for other users are checked; those of the group are left open.
    EXPECT_EQ(permissions & std::filesystem::perms::others_all, std::filesystem::perms::none);
}

TEST(DirectoryFileStorageTest, AFailedWriteKeepsTheOldFileWhole) {
    TempDirectory temp;
    DirectoryFileStorage storage(temp.path());
    ASSERT_TRUE(storage.write("a", {1, 2}));

    // A file-size limit makes the disk refuse the write half-way, also for root.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write call fails with an error instead.
    auto* savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again without special rights.
    tight.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tight);
    // The result is kept and checked after the limit is restored, so that no other output of the
    // process runs into the 16 bytes.
    const bool written = storage.write("a", Bytes(4096, 7));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("a"), (Bytes{1, 2}));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "the partial file is left behind";
}

TEST(DataDirectoryTest, FollowsXdgDataHomeThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because later setenv calls may invalidate the pointer from getenv. The
    // pointer itself then only tells whether the variable was set.
    const std::string keptXdg = savedXdg ? savedXdg : "";
    const std::string keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DataDirectory::resolve("zado"), std::filesystem::path("/data/xdg/zado"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME is passed over as if it were unset.
    EXPECT_EQ(DataDirectory::resolve("zado"),
              std::filesystem::path("/home/player/.local/share/zado"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDirectory::resolve("zado"),
              std::filesystem::path("/home/player/.local/share/zado"));
    // An explicit directory wins and is used as it is, without the name appended.
    EXPECT_EQ(DataDirectory::resolve("zado", "/chosen"), std::filesystem::path("/chosen"));

    savedXdg ? ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
