/*
 * Tests the local stores that keep values by store name and key. One parameterised suite runs the
 * same contract on SqliteStores and MemoryStores; the others cover what a database file adds:
 * reopening, a second process, a killed writer, damaged files and an unusable location. The last
 * suite lets another process hold the write lock. A write is then taken into a queue and retried
 * from the event loop, so the tests advance a manual clock to trigger retries, and the destructor
 * gets a bounded last try.
 */
#include "platform/store/SqliteStores.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../files/TempDirectory.h"
#include "../net/ChildProcess.h"
#include "platform/store/MemoryStores.h"

using namespace platform;
using platform::testing::ChildProcess;
using platform::testing::TempDirectory;

namespace {

// The inner lists mix number, text, bytes and bool, and one is empty, so nesting, element kinds
// and empty lists are all covered.
StoreValue figureCatalogue() {
    return StoreValue(StoreValue::List{
        StoreValue(StoreValue::List{StoreValue(1.0), StoreValue(-2.5), StoreValue("衣服")}),
        StoreValue(StoreValue::List{}),
        StoreValue(StoreValue::List{StoreValue(Bytes{0, 255}), StoreValue(true)}),
    });
}

std::vector<std::pair<std::string, StoreValue>> everyKindOfValue() {
    return {
        {"text", StoreValue("1.28")},
        {"emptyText", StoreValue("")},
        {"unicode", StoreValue("此帐号\n\0x")},
        {"zero", StoreValue(0.0)},
        {"negativeZero", StoreValue(-0.0)},
        {"nan", StoreValue(std::numeric_limits<double>::quiet_NaN())},
        {"infinity", StoreValue(std::numeric_limits<double>::infinity())},
        {"true", StoreValue(true)},
        {"false", StoreValue(false)},
        {"bytes", StoreValue(Bytes{0x89, 'P', 'N', 'G', 0, 0})},
        {"emptyBytes", StoreValue(Bytes{})},
        {"nested", figureCatalogue()},
    };
}

// Both backends keep the same contract.
class LocalStoresTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // True chooses the database and false the memory backend, as in the names given to the
        // suite below.
        if (GetParam()) {
            stores = std::make_unique<SqliteStores>(loop, temp / "data" / "stores.db");
        } else {
            stores = std::make_unique<MemoryStores>();
        }
    }
    TempDirectory temp;
    ManualClock clock;
    EventLoop loop{clock};
    // Declared last and so destroyed first, while the loop and the directory it uses still exist.
    std::unique_ptr<LocalStores> stores;
};

TEST_P(LocalStoresTest, EveryKindOfValueComesBackEqual) {
    for (const auto& [key, value] : everyKindOfValue()) {
        ASSERT_TRUE(stores->set("renWuLocalArr", key, value)) << key;
    }
    for (const auto& [key, value] : everyKindOfValue()) {
        const auto back = stores->get("renWuLocalArr", key);
        ASSERT_TRUE(back) << key;
        // One of the values is NaN, so StoreValue's comparison has to count two NaNs as equal.
        EXPECT_EQ(*back, value) << key;
        // The kind is compared too, so a value that came back as another kind would be caught.
        EXPECT_EQ(back->value.index(), value.value.index()) << key;
    }
    // -0.0 == 0.0, so the comparison above cannot see a lost sign.
    EXPECT_TRUE(std::signbit(*stores->get("renWuLocalArr", "negativeZero")->number()));
}

TEST_P(LocalStoresTest, StoresAreSeparateAndClearEmptiesOnlyOne) {
    ASSERT_TRUE(stores->set("WuPin_prop12.png", "gameResource", Bytes{1}));
    ASSERT_TRUE(stores->set("WuPin_prop13.png", "gameResource", Bytes{2}));
    ASSERT_TRUE(stores->set("QuendaData", "userName", "player"));
    ASSERT_TRUE(stores->set("QuendaData", "jiZhuMiMa", "1"));
    // The second write replaces the first and does not add another key: keys() lists userName
    // once.
    ASSERT_TRUE(stores->set("QuendaData", "userName", "other"));

    EXPECT_TRUE(stores->clear("WuPin_prop12.png"));
    // Clearing a store that does not exist counts as success.
    EXPECT_TRUE(stores->clear("never-made"));
    EXPECT_FALSE(stores->get("WuPin_prop12.png", "gameResource"));
    EXPECT_EQ(stores->get("WuPin_prop13.png", "gameResource"), StoreValue(Bytes{2}));
    EXPECT_EQ(stores->get("QuendaData", "userName"), StoreValue("other"));
    // The keys come sorted by name, not in the order they were written.
    EXPECT_EQ(stores->keys("QuendaData"), (std::vector<std::string>{"jiZhuMiMa", "userName"}));

    EXPECT_TRUE(stores->remove("QuendaData", "jiZhuMiMa"));
    EXPECT_FALSE(stores->get("QuendaData", "jiZhuMiMa"));
}

TEST_P(LocalStoresTest, NamesAndKeysAreOnlyData) {
    // The names hold path steps, SQL, a slash, nothing and non-ASCII text; each must work as a
    // store name and as a key.
    const std::vector<std::string> names = {"../../etc/passwd", "a'; DROP TABLE entries; --", "/",
                                            "", "名字"};
    for (const auto& name : names) {
        ASSERT_TRUE(stores->set(name, name, StoreValue(name))) << name;
    }
    for (const auto& name : names) {
        EXPECT_EQ(stores->get(name, name), StoreValue(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "etc"));
}

INSTANTIATE_TEST_SUITE_P(Backends, LocalStoresTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

struct SqliteStoresTest : ::testing::Test {
    TempDirectory temp;
    ManualClock clock;
    EventLoop loop{clock};
    // Initialised from temp, so it must be declared after it.
    std::filesystem::path file = temp / "stores.db";

    // Lists the damaged databases that were renamed; the tests expect one after damage and none
    // after a killed writer.
    std::vector<std::filesystem::path> setAsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            if (entry.path().filename().string().starts_with("stores.db.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

// Runs body in a child process and returns its exit status.
template <typename Body>
int inChildProcess(Body body) {
    // The child leaves through _exit(), so it does not run the rest of the test program or the
    // fixture's destructors, which would remove the directory the parent still uses.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no exit status can be.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SqliteStoresTest, ValuesSurviveReopeningAndTwoProcessesTakeTurns) {
    {
        // The inner scope closes the database, so the value read next comes from the file.
        SqliteStores stores(loop, file);
        ASSERT_TRUE(stores.set("beiFeng", "beiFeng", "1"));
    }
    SqliteStores parent(loop, file);
    EXPECT_EQ(parent.get("beiFeng", "beiFeng"), StoreValue("1"));

    EXPECT_EQ(inChildProcess([&] {
                  // The child opens its own connection, because an SQLite connection must not be
                  // carried across a fork.
                  SqliteStores child(loop, file);
                  return child.set("QuendaData", "programVersion", "1.28") ? 0 : 1;
              }),
              0);
    // The parent was open before the child wrote, so it must look at the database and not answer
    // from what it knew.
    EXPECT_EQ(parent.get("QuendaData", "programVersion"), StoreValue("1.28"));
    ASSERT_TRUE(parent.set("QuendaData", "programVersion", "1.29"));
    EXPECT_EQ(inChildProcess([&] {
                  SqliteStores child(loop, file);
                  return child.get("QuendaData", "programVersion") == StoreValue("1.29") ? 0 : 1;
              }),
              0);
}

TEST_F(SqliteStoresTest, KilledWriterLosesNothingWrittenAndLeavesNoHalfValue) {
    // At 512 KiB a value spans many database pages, so a kill in the middle of a write could show
    // as a half-written value.
    constexpr std::size_t kValueSize = 512 * 1024;
    const pid_t writer = ::fork();
    if (writer == 0) {
        SqliteStores stores(loop, file);
        // The loop has no end: the child writes until it is killed and so never runs on into the
        // parent's code.
        for (int i = 0;; ++i) {
            stores.set("cache", "k" + std::to_string(i),
                       Bytes(kValueSize, static_cast<uint8_t>(i)));
        }
    }
    {
        SqliteStores watcher(loop, file);
        // Generous: synced half-megabyte writes are slow on a loaded machine.
        for (int i = 0; i < 12000 && watcher.keys("cache").size() < 4; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    SqliteStores reopened(loop, file);
    const auto keys = reopened.keys("cache");
    ASSERT_GE(keys.size(), 4u);
    for (const auto& key : keys) {
        const auto value = reopened.get("cache", key);
        ASSERT_TRUE(value && value->bytes()) << key;
        // The fill byte follows from the key: k12 holds bytes of 12, and k300 would hold 44, the
        // low byte of 300.
        const auto fill = static_cast<uint8_t>(std::stoi(key.substr(1)));
        EXPECT_EQ(*value->bytes(), Bytes(kValueSize, fill)) << key;
    }
    // A database left by a killed writer has to be recovered, not taken for a damaged one.
    EXPECT_TRUE(setAsideFiles().empty());
}

TEST_F(SqliteStoresTest, DamagedDatabaseIsSetAsideAndAFreshOneUsed) {
    std::string garbage;
    // 2000 times 23 characters make a file of 46000 bytes that does not start with an SQLite
    // header.
    for (int i = 0; i < 2000; ++i) {
        garbage += "this is not a database ";
    }
    platform::testing::writeText(file, garbage);

    SqliteStores stores(loop, file);
    ASSERT_TRUE(stores.isOpen());
    EXPECT_FALSE(stores.get("beiFeng", "beiFeng"));
    ASSERT_TRUE(stores.set("beiFeng", "beiFeng", "1"));
    EXPECT_EQ(stores.get("beiFeng", "beiFeng"), StoreValue("1"));
    const auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The damaged file is kept byte for byte under its new name and not deleted.
    EXPECT_EQ(platform::testing::readText(aside[0]), garbage);
}

TEST_F(SqliteStoresTest, DatabaseDamagedInsideIsSetAside) {
    {
        // This store must be closed before the file is read and overwritten below.
        SqliteStores stores(loop, file);
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(stores.set("s", "k" + std::to_string(i), Bytes(2000, 7)));
        }
    }
    // Keep the header, scribble over the pages behind it.
    std::string bytes = platform::testing::readText(file);
    // The 200 values of 2000 bytes should be in the main file by now; a small file would mean
    // there is little to damage.
    ASSERT_GT(bytes.size(), 40000u);
    // Every seventh byte from 4096 on is replaced: position 4103, for example, gets 217, the low
    // byte of 4103 * 31.
    for (std::size_t i = 4096; i < bytes.size(); i += 7) {
        bytes[i] = static_cast<char>(i * 31);
    }
    platform::testing::writeText(file, bytes);

    SqliteStores stores(loop, file);
    ASSERT_TRUE(stores.isOpen());
    // The damage may come to light on opening or at this write; the checks accept both, as they
    // look for the renamed file afterwards.
    EXPECT_TRUE(stores.set("s", "fresh", "yes"));
    EXPECT_EQ(stores.get("s", "fresh"), StoreValue("yes"));
    EXPECT_EQ(setAsideFiles().size(), 1u);
}

TEST_F(SqliteStoresTest, NoUsableLocationMeansFailedWritesNotACrash) {
    platform::testing::writeText(temp / "file", "x");
    SqliteStores stores(loop, temp / "file" / "stores.db");  // its directory is a plain file
    // Each call reports its failure through its result: false, no value or no keys.
    EXPECT_FALSE(stores.isOpen());
    EXPECT_FALSE(stores.set("a", "b", "c"));
    EXPECT_FALSE(stores.get("a", "b"));
    EXPECT_TRUE(stores.keys("a").empty());
}

// Another process holding the database's write lock, as another client or a backup tool may,
// until a release file appears or the process is ended.
class WriteLockHolder {
public:
    WriteLockHolder(const std::filesystem::path& file, std::filesystem::path releaseFile)
        : releaseFile_(std::move(releaseFile)),
          process_({"python3", "-c", kScript, file.string(), releaseFile_.string()}) {}

    // Waits for the script's first line, which is printed after the lock is taken, so a test does
    // not race with the other process.
    bool holds() { return process_.readLine() == "locked"; }
    // Returns after waiting for the process to end, since the lock goes with its connection.
    void release() {
        platform::testing::writeText(releaseFile_, "");
        process_.wait(5000);
    }
    void end() { process_.terminate(); }

private:
    // With isolation_level=None the script controls the transaction itself. It writes nothing, so
    // closing the connection leaves the data as it was. The flush matters because output to a pipe
    // is buffered and holds() would go on waiting.
    static constexpr const char* kScript =
        "import os, sqlite3, sys, time\n"
        "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
        "db.execute('BEGIN EXCLUSIVE')\n"
        "print('locked', flush=True)\n"
        "while not os.path.exists(sys.argv[2]):\n"
        "    time.sleep(0.01)\n";

    // Declared before process_, whose arguments are built from it.
    std::filesystem::path releaseFile_;
    ChildProcess process_;
};

// The longest time the loop thread spent in one of the calls it was given.
class StallMeter {
public:
    // Keeps the longest call and not the sum, because one long call is what would freeze the loop.
    // A steady clock is not moved by changes to the system time.
    template <typename Call>
    void time(Call call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        longest_ = std::max(longest_, std::chrono::steady_clock::now() - start);
    }
    double longestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

private:
    std::chrono::steady_clock::duration longest_{};
};

struct LockedSqliteStoresTest : SqliteStoresTest {
    void SetUp() override {
        if (!ChildProcess::available("python3")) {
            GTEST_SKIP() << "needs python3 to hold the lock from another process";
        }
        // Closed when SetUp() ends, so this connection does not stand in the way of the lock. The
        // old values give the later writes something to replace and to clear.
        SqliteStores stores(loop, file);
        ASSERT_TRUE(stores.set("QuendaData", "userName", "old"));
        ASSERT_TRUE(stores.set("cache", "a", Bytes{1}));
    }
    std::filesystem::path releaseFile = temp / "release";
};

TEST_F(LockedSqliteStoresTest, WritesMeetingAnotherProcesssLockNeitherWaitNorGetLost) {
    SqliteStores stores(loop, file);
    StallMeter unlockedWrite;  // the reference: one write with nobody holding the lock
    unlockedWrite.time(
        [&] { ASSERT_TRUE(stores.set("updateResourceVersion", "versionStr", "5")); });
    WriteLockHolder lock(file, releaseFile);
    ASSERT_TRUE(lock.holds());
    StallMeter whileLocked;
    // The order shows in the result: b survives because it is set after the clear, and jiZhuMiMa
    // is gone because it is removed after it was set.
    const std::vector<std::function<bool()>> writes = {
        [&] { return stores.set("QuendaData", "userName", "player"); },
        [&] { return stores.set("QuendaData", "jiZhuMiMa", "1"); },
        [&] { return stores.clear("cache"); },
        [&] { return stores.set("cache", "b", Bytes{2}); },
        [&] { return stores.remove("QuendaData", "jiZhuMiMa"); },
    };
    for (const auto& write : writes) {
        // The result is checked outside the timed call, so the check does not count as stall.
        bool taken = false;
        whileLocked.time([&] { taken = write(); });
        EXPECT_TRUE(taken);
    }
    // Reporting success does not mean that a write is on disk: the five writes were taken but are
    // still waiting.
    EXPECT_EQ(stores.pendingWriteCount(), writes.size());
    // Only the writes in this order leave the stores so.
    const auto expectTheWrites = [](SqliteStores& reader, const char* when) {
        EXPECT_EQ(reader.get("QuendaData", "userName"), StoreValue("player")) << when;
        EXPECT_FALSE(reader.get("QuendaData", "jiZhuMiMa")) << when;
        EXPECT_FALSE(reader.get("cache", "a")) << when;
        EXPECT_EQ(reader.get("cache", "b"), StoreValue(Bytes{2})) << when;
        EXPECT_EQ(reader.keys("cache"), std::vector<std::string>{"b"}) << when;
        EXPECT_EQ(reader.keys("QuendaData"), std::vector<std::string>{"userName"}) << when;
    };
    // The store answers from its waiting writes, as if they were already in the database.
    expectTheWrites(stores, "while locked");

    for (int retry = 0; retry < 10; ++retry) {
        // Moves the manual clock, so the retries come due without real waiting; the lock is still
        // held and they must not lose a write.
        whileLocked.time([&] { loop.advance(SqliteStores::kRetryMaxMs); });
    }
    EXPECT_EQ(stores.pendingWriteCount(), writes.size());
    lock.release();
    StallMeter writingThemAll;
    // One step of the longest retry delay is enough to reach the next try, which writes all that
    // is waiting.
    writingThemAll.time([&] { loop.advance(SqliteStores::kRetryMaxMs); });
    EXPECT_EQ(stores.pendingWriteCount(), 0u);
    // A new store has no waiting writes, so what it shows comes from the file.
    SqliteStores reopened(loop, file);
    expectTheWrites(reopened, "on disk");

    // The times are recorded and printed but not checked, since they depend on the machine.
    RecordProperty("longestStallWhileLockedMs", std::to_string(whileLocked.longestMs()));
    RecordProperty("stallWritingTheKeptWritesMs", std::to_string(writingThemAll.longestMs()));
    RecordProperty("unlockedWriteMs", std::to_string(unlockedWrite.longestMs()));
    std::cout << "longest loop stall while the database was locked: " << whileLocked.longestMs()
              << " ms; writing the " << writes.size()
              << " kept writes once it was free: " << writingThemAll.longestMs()
              << " ms; one write, unlocked: " << unlockedWrite.longestMs() << " ms\n";
}

TEST_F(LockedSqliteStoresTest, AtTheEndKeptWritesWaitForTheLockForABoundedTime) {
    // In the first round the lock is freed while the destructor waits, in the second it is not.
    // The second round's "later" is given up, so both rounds expect "player" on disk.
    for (const bool freedInTime : {true, false}) {
        WriteLockHolder lock(file, releaseFile);
        ASSERT_TRUE(lock.holds());
        // Opened while the lock is already held, so opening must also cope with it.
        auto stores = std::make_unique<SqliteStores>(loop, file);
        ASSERT_TRUE(stores->set("QuendaData", "userName", freedInTime ? "player" : "later"));
        ASSERT_EQ(stores->pendingWriteCount(), 1u);
        std::thread releaser;
        if (freedInTime) {
            releaser = std::thread([&] {
                // The pause lets the destructor below begin waiting before the lock goes.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                lock.release();
            });
        }
        ::testing::internal::CaptureStderr();
        // Destroying the store starts its last try at the waiting write; what it prints is
        // captured.
        stores.reset();
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        // The thread uses lock, so it must finish before the lock is ended, and destroying a
        // thread that was not joined would end the program.
        if (releaser.joinable()) {
            releaser.join();
        }
        // In the second round this is what frees the database for the store opened next.
        lock.end();
        SqliteStores reopened(loop, file);
        EXPECT_EQ(reopened.get("QuendaData", "userName"), StoreValue("player")) << freedInTime;
        // The warning must name the store and key exactly when the write was given up.
        EXPECT_EQ(warnings.find("QuendaData/userName") != std::string::npos, !freedInTime)
            << warnings;
        // A release file left from the first round would make the next lock holder let go at once.
        std::filesystem::remove(releaseFile);
    }
}

}  // namespace
