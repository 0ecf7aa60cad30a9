#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/store/LocalStores.h"
#include "platform/store/PendingStoreWrites.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Local stores in one SQLite database file. Every write is its own transaction (those kept
// while the file was locked go in one together), synced to disk, so a crash or a kill loses
// nothing already written and leaves no half-written value.
// Store names and keys are only ever bound as values. A database that is damaged or
// unreadable at opening is moved aside (name.corrupt-<time>) and a fresh one used.
// Several processes may use the same file. The loop never waits for another one's write lock:
// a write that meets it is kept in memory, in order with the writes after it, and reads see
// it at once; the loop tries again after kRetryFirstMs, doubling up to kRetryMaxMs, and each
// later write tries too. At destruction the writes still kept wait for the lock up to
// kFinalWaitMs; a warning names those that could not be written.
class SqliteStores final : public LocalStores {
public:
    // Opening, before the loop runs, may wait this long for another process setting up the file.
    static constexpr int kOpenBusyTimeoutMs = 5000;
    static constexpr int64_t kRetryFirstMs = 50;
    static constexpr int64_t kRetryMaxMs = 2000;
    static constexpr int kFinalWaitMs = 2000;

    SqliteStores(EventLoop& loop, std::filesystem::path databaseFile);
    ~SqliteStores() override;
    SqliteStores(const SqliteStores&) = delete;
    SqliteStores& operator=(const SqliteStores&) = delete;

    std::optional<StoreValue> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, const StoreValue& value) override;
    bool remove(const std::string& store, const std::string& key) override;
    bool clear(const std::string& store) override;
    std::vector<std::string> keys(const std::string& store) override;

    // False when no database could be opened at all; every operation then fails.
    bool isOpen() const { return database_ != nullptr; }
    // Writes kept until the database is free of another process's lock.
    std::size_t pendingWriteCount() const { return pending_.size(); }

private:
    class Statement;
    enum class OpenResult { Ok, Damaged, Busy, Failed };
    enum class WriteResult { Written, Busy, Failed };
    using Deadline = std::chrono::steady_clock::time_point;

    OpenResult open();
    OpenResult openWhenFree();
    void setAside();
    void closeDatabase();
    // Keeps the write behind those already kept, then writes what it can; false when the write
    // failed for good.
    bool write(PendingStoreWrites::Write write);
    // The kept writes in order, until one meets the lock; with a deadline each may wait for it
    // until then. Gives the result of the last write tried.
    WriteResult writePending(std::optional<Deadline> waitUntil);
    // All kept writes in one transaction; Failed when one of them failed, and none is written.
    WriteResult writeTogether();
    // With a deadline, lets SQLite wait for the lock until then; false once it has passed.
    bool armLockWait(std::optional<Deadline> waitUntil);
    WriteResult writeOne(const PendingStoreWrites::Write& write);
    WriteResult run(Statement& statement);
    // The kept writes again, on the loop, after a growing delay.
    void retryLater();
    std::optional<StoreValue> decoded(std::string_view encoded, const std::string& store,
                                      const std::string& key) const;

    EventLoop& loop_;
    std::filesystem::path file_;
    sqlite3* database_ = nullptr;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> delete_;
    std::unique_ptr<Statement> clear_;
    std::unique_ptr<Statement> keys_;
    PendingStoreWrites pending_;
    Subscription retry_;
    int64_t retryDelayMs_ = 0;
};

}  // namespace platform
