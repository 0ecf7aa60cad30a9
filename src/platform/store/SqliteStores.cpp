#include "platform/store/SqliteStores.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "platform/files/PosixFile.h"
#include "platform/log/Log.h"
#include "platform/store/StoreValueCodec.h"

namespace platform {

namespace {

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS entries("
    "  store TEXT NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL,"
    "  PRIMARY KEY (store, key)) WITHOUT ROWID;";

// Only a file that is provably not a sound database is set aside: a busy, read-only or
// unreachable file may be fine again on the next start, and moving it would hide its data.
bool isDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// One prepared statement, reset after every use so it never holds a read lock.
class SqliteStores::Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_,
                               nullptr) != SQLITE_OK) {
            ZADO_LOG(Warning,
                     "local stores: cannot prepare a statement: " << sqlite3_errmsg(database));
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return statement_ != nullptr; }
    Statement& bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    int step() { return sqlite3_step(statement_); }
    std::string column(int index) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, index));
        return data ? std::string(data,
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)))
                    : std::string();
    }
    void reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

SqliteStores::SqliteStores(std::filesystem::path databaseFile) : file_(std::move(databaseFile)) {
    PosixFile::makePrivateDirectory(file_.parent_path());
    const OpenResult result = openWhenFree();
    std::error_code error;
    if (result == OpenResult::Damaged && std::filesystem::exists(file_, error)) {
        setAside();
        if (open() != OpenResult::Ok) {
            closeDatabase();
        }
    } else if (result != OpenResult::Ok) {
        closeDatabase();
    }
    if (database_ == nullptr) {
        ZADO_LOG(Error, "local stores: no database at " << file_ << "; nothing will be kept");
    }
}

// Two processes opening one new database at once can meet in the switch to WAL, where SQLite
// refuses one of them at once rather than waiting; a moment later the other one is done.
SqliteStores::OpenResult SqliteStores::openWhenFree() {
    constexpr int kAttempts = 20;
    OpenResult result = open();
    for (int attempt = 1; result == OpenResult::Busy && attempt < kAttempts; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        result = open();
    }
    return result;
}

SqliteStores::~SqliteStores() {
    closeDatabase();
}

SqliteStores::OpenResult SqliteStores::open() {
    closeDatabase();
    int code =
        sqlite3_open_v2(file_.c_str(), &database_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(database_, kBusyTimeoutMs);
        sqlite3_extended_result_codes(database_, 1);
        code = sqlite3_exec(database_, kSchema, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        Statement check(database_, "PRAGMA quick_check");
        code = check.valid() ? check.step() : sqlite3_errcode(database_);
        if (code == SQLITE_ROW && check.column(0) != "ok") {
            code = SQLITE_CORRUPT;
        } else if (code == SQLITE_ROW) {
            code = SQLITE_OK;
        }
    }
    if (code != SQLITE_OK) {
        ZADO_LOG(Warning, "local stores: cannot open " << file_ << ": " << sqlite3_errstr(code));
        if (isBusy(code)) {
            return OpenResult::Busy;
        }
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    }
    select_ = std::make_unique<Statement>(
        database_, "SELECT value FROM entries WHERE store = ?1 AND key = ?2");
    upsert_ = std::make_unique<Statement>(
        database_,
        "INSERT INTO entries (store, key, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (store, key) DO UPDATE SET value = excluded.value");
    delete_ =
        std::make_unique<Statement>(database_, "DELETE FROM entries WHERE store = ?1 AND key = ?2");
    clear_ = std::make_unique<Statement>(database_, "DELETE FROM entries WHERE store = ?1");
    keys_ = std::make_unique<Statement>(database_,
                                        "SELECT key FROM entries WHERE store = ?1 ORDER BY key");
    const bool prepared = select_->valid() && upsert_->valid() && delete_->valid() &&
                          clear_->valid() && keys_->valid();
    return prepared ? OpenResult::Ok : OpenResult::Failed;
}

void SqliteStores::setAside() {
    closeDatabase();
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string aside = file_.string() + ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // The journal files belong to the damaged database and must not be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::rename(file_.string() + suffix, aside + suffix, error);
    }
    ZADO_LOG(Warning, "local stores: the database was damaged and is kept as "
                          << aside << "; starting afresh");
}

void SqliteStores::closeDatabase() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    clear_.reset();
    keys_.reset();
    if (database_ != nullptr) {
        sqlite3_close(database_);
        database_ = nullptr;
    }
}

bool SqliteStores::run(Statement& statement) {
    const int code = statement.step();
    statement.reset();
    if (code != SQLITE_DONE) {
        ZADO_LOG(Warning, "local stores: write failed: " << sqlite3_errstr(code));
        return false;
    }
    return true;
}

std::optional<StoreValue> SqliteStores::get(const std::string& store, const std::string& key) {
    if (database_ == nullptr) {
        return std::nullopt;
    }
    select_->bind(1, store).bind(2, key);
    const int code = select_->step();
    std::optional<StoreValue> value;
    if (code == SQLITE_ROW) {
        value = StoreValueCodec::decode(select_->column(0));
        if (!value) {
            ZADO_LOG(Warning, "local stores: unreadable value under " << store << "/" << key);
        }
    } else if (code != SQLITE_DONE) {
        ZADO_LOG(Warning, "local stores: read failed: " << sqlite3_errstr(code));
    }
    select_->reset();
    return value;
}

bool SqliteStores::set(const std::string& store, const std::string& key, const StoreValue& value) {
    const auto encoded = StoreValueCodec::encode(value);
    if (database_ == nullptr || !encoded) {
        return false;
    }
    upsert_->bind(1, store).bind(2, key).bindBlob(3, *encoded);
    return run(*upsert_);
}

bool SqliteStores::remove(const std::string& store, const std::string& key) {
    if (database_ == nullptr) {
        return false;
    }
    delete_->bind(1, store).bind(2, key);
    return run(*delete_);
}

bool SqliteStores::clear(const std::string& store) {
    if (database_ == nullptr) {
        return false;
    }
    clear_->bind(1, store);
    return run(*clear_);
}

std::vector<std::string> SqliteStores::keys(const std::string& store) {
    std::vector<std::string> found;
    if (database_ == nullptr) {
        return found;
    }
    keys_->bind(1, store);
    while (keys_->step() == SQLITE_ROW) {
        found.push_back(keys_->column(0));
    }
    keys_->reset();
    return found;
}

}  // namespace platform
