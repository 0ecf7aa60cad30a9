#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/LocalStores.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Local stores in one SQLite database file. Every write is its own transaction, synced to
// disk before it returns, so a crash or a kill loses nothing already written and leaves no
// half-written value. Store names and keys are only ever bound as values. A database that is
// damaged or unreadable at opening is moved aside (name.corrupt-<time>) and a fresh one used.
// Several processes may use the same file; a locked database is waited for, briefly.
class SqliteStores final : public LocalStores {
public:
    static constexpr int kBusyTimeoutMs = 5000;

    explicit SqliteStores(std::filesystem::path databaseFile);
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

private:
    class Statement;
    enum class OpenResult { Ok, Damaged, Busy, Failed };

    OpenResult open();
    OpenResult openWhenFree();
    void setAside();
    void closeDatabase();
    bool run(Statement& statement);

    std::filesystem::path file_;
    sqlite3* database_ = nullptr;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> delete_;
    std::unique_ptr<Statement> clear_;
    std::unique_ptr<Statement> keys_;
};

}  // namespace platform
