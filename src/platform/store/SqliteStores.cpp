/*
 * Keeps the values of named stores in one SQLite table and queues the writes that meet another
 * process's lock. A set, remove or clear goes through write, which adds it to the end of pending_
 * and lets writePending empty the queue from the front; when the lock stops that, retryLater arms
 * a timer that runs writePending again. Reads consult pending_ as well as the table, so a queued
 * write is seen before it reaches the file. The constructor opens and checks the database, and
 * database_ stays null from then on if that fails.
 */
#include "platform/store/SqliteStores.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/files/PosixFile.h"
#include "platform/log/Log.h"
#include "platform/store/StoreValueCodec.h"

namespace platform {

namespace {

// The stores hold a few hundred small values: a 256 KiB page cache keeps them all, where
// SQLite's default of 2 MiB would mostly hold the figure catalogue's pages once written.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "PRAGMA cache_size=-256;"
    "CREATE TABLE IF NOT EXISTS entries("
    "  store TEXT NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL,"
    "  PRIMARY KEY (store, key)) WITHOUT ROWID;";

// Only a file that is provably not a sound database is set aside: a busy, read-only or
// unreachable file may be fine again on the next start, and moving it would hide its data.
bool isDamage(int code) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xFF is 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Decides whether opening is tried again and whether a write stays queued. SQLITE_BUSY_SNAPSHOT,
// 517, is cut to 5 and so counts as SQLITE_BUSY.
bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// One prepared statement, reset after every use so it never holds a read lock.
class SqliteStores::Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        // A failed prepare leaves statement_ null, which valid() reports; open() checks that
        // before it gives Ok.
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
        // SQLITE_TRANSIENT makes SQLite take its own copy at once, so the caller's string may be
        // gone before step() runs. Parameter indexes count from 1, column indexes from 0.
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
    // Copies the bytes out, because SQLite's pointer is good only until the next step or reset. A
    // zero-length value comes as a null pointer and gives an empty string.
    std::string column(int index) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, index));
        return data ? std::string(data,
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)))
                    : std::string();
    }
    // sqlite3_reset alone keeps the bound values; clearing them as well releases SQLite's copies
    // of them.
    void reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

SqliteStores::SqliteStores(EventLoop& loop, std::filesystem::path databaseFile)
    : loop_(loop), file_(std::move(databaseFile)) {
    // SQLite creates a missing file but not a missing directory, so the directory has to come
    // first.
    PosixFile::makePrivateDirectory(file_.parent_path());
    const OpenResult result = openWhenFree();
    std::error_code error;
    // With the error_code overload a failing check counts as "no file" instead of throwing, and
    // the store then just stays closed.
    if (result == OpenResult::Damaged && std::filesystem::exists(file_, error)) {
        setAside();
        if (open() != OpenResult::Ok) {
            closeDatabase();
        }
    } else if (result != OpenResult::Ok) {
        closeDatabase();
    }
    // A null database_ is the one sign of a failed opening, which get, write and keys test before
    // they touch a statement.
    if (database_ == nullptr) {
        ZADO_LOG(Error, "local stores: no database at " << file_ << "; nothing will be kept");
    }
}

// Two processes opening one new database at once can meet in the switch to WAL, where SQLite
// refuses one of them at once rather than waiting; a moment later the other one is done.
SqliteStores::OpenResult SqliteStores::openWhenFree() {
    constexpr int kAttempts = 20;
    OpenResult result = open();
    // Twenty attempts have nineteen pauses of 50 ms between them, so the pauses add at most about
    // 950 ms to the time the attempts take themselves.
    for (int attempt = 1; result == OpenResult::Busy && attempt < kAttempts; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        result = open();
    }
    return result;
}

SqliteStores::~SqliteStores() {
    // The timer's callback captures this, so the retry is given up before anything it uses is torn
    // down.
    retry_.reset();
    if (database_ != nullptr && !pending_.empty()) {
        // One deadline covers the whole queue, however many writes are in it.
        writePending(std::chrono::steady_clock::now() + std::chrono::milliseconds(kFinalWaitMs));
    }
    // Whatever writePending left in the queue is lost with this object, so each write is named. A
    // Clear has an empty key and shows as "store/".
    for (const PendingStoreWrites::Write& write : pending_.writes()) {
        const bool clear = write.kind == PendingStoreWrites::Write::Kind::Clear;
        ZADO_LOG(Warning, "local stores: the database stayed locked; not written: "
                              << (clear ? "the clearing of " : "") << write.store << "/"
                              << write.key);
    }
    closeDatabase();
}

// Closes any earlier handle first, so it can be called again after a failure. On a result other
// than Ok the new handle may still be open, and the caller has to close it or call open() again.
SqliteStores::OpenResult SqliteStores::open() {
    closeDatabase();
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not
    // use it at the same time.
    int code =
        sqlite3_open_v2(file_.c_str(), &database_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        // Set before the schema runs, because the switch to WAL and the table creation may meet
        // another process's lock.
        sqlite3_busy_timeout(database_, kOpenBusyTimeoutMs);
        sqlite3_extended_result_codes(database_, 1);
        code = sqlite3_exec(database_, kSchema, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        // quick_check gives the single row "ok" for a sound database and describes the problem
        // otherwise, so any other text is turned into SQLITE_CORRUPT. The block ends the statement
        // before the handle can be closed.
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
    // All five are needed, since the later calls use them without checking.
    const bool prepared = select_->valid() && upsert_->valid() && delete_->valid() &&
                          clear_->valid() && keys_->valid();
    // From now on the loop runs: a locked database answers at once, and writes are kept.
    sqlite3_busy_timeout(database_, 0);
    return prepared ? OpenResult::Ok : OpenResult::Failed;
}

// Renames the database and its journals alike: "a.db-wal" becomes "a.db.corrupt-<stamp>-wal", the
// name SQLite looks for beside the renamed file. The connection is closed first, so that no open
// handle goes on using the moved files.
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
        // A journal file may well not exist; the rename then only sets error, which nobody reads.
        std::filesystem::rename(file_.string() + suffix, aside + suffix, error);
    }
    ZADO_LOG(Warning, "local stores: the database was damaged and is kept as "
                          << aside << "; starting afresh");
}

// The statements go before the connection, because sqlite3_close refuses with SQLITE_BUSY while
// one is still unfinalized. Calling this twice does no harm.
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

// Expects the values to be bound already. The reset comes before the code is judged, so the
// statement is ready for its next use on every path.
SqliteStores::WriteResult SqliteStores::run(Statement& statement) {
    const int code = statement.step();
    statement.reset();
    if (code == SQLITE_DONE) {
        return WriteResult::Written;
    }
    if (isBusy(code)) {
        return WriteResult::Busy;
    }
    ZADO_LOG(Warning, "local stores: write failed: " << sqlite3_errstr(code));
    return WriteResult::Failed;
}

// Binds and runs the statement for one write without touching the queue; the callers decide
// whether the write is popped. Only a Set carries a value, so only that case dereferences it.
SqliteStores::WriteResult SqliteStores::writeOne(const PendingStoreWrites::Write& write) {
    using Kind = PendingStoreWrites::Write::Kind;
    switch (write.kind) {
        case Kind::Set:
            upsert_->bind(1, write.store).bind(2, write.key).bindBlob(3, *write.value);
            return run(*upsert_);
        case Kind::Remove:
            delete_->bind(1, write.store).bind(2, write.key);
            return run(*delete_);
        case Kind::Clear:
            clear_->bind(1, write.store);
            return run(*clear_);
    }
    return WriteResult::Failed;
}

// Without a deadline the timeout stays at the 0 that open() left, and a lock is reported at once.
// With one, the time left becomes the timeout: a deadline 2000 ms away of which 1500 ms are used
// gives 500.
bool SqliteStores::armLockWait(std::optional<Deadline> waitUntil) {
    if (!waitUntil) {
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          *waitUntil - std::chrono::steady_clock::now())
                          .count();
    // SQLite takes a timeout of zero or less as "do not wait", so a deadline that has passed is
    // reported instead of set.
    if (left <= 0) {
        return false;
    }
    sqlite3_busy_timeout(database_, static_cast<int>(left));
    return true;
}

SqliteStores::WriteResult SqliteStores::writeTogether() {
    const auto exec = [this](const char* sql) {
        return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
    };
    // IMMEDIATE takes the write lock here rather than at the first change, so a lock held
    // elsewhere shows before anything is written, and Busy leaves the whole queue as it was.
    const int begun = exec("BEGIN IMMEDIATE");
    if (begun != SQLITE_OK) {
        return isBusy(begun) ? WriteResult::Busy : WriteResult::Failed;
    }
    for (const PendingStoreWrites::Write& write : pending_.writes()) {
        // Any result but Written undoes the whole transaction and counts as Failed; the queue is
        // still complete, so writePending can go through it one by one.
        if (writeOne(write) != WriteResult::Written) {
            exec("ROLLBACK");
            return WriteResult::Failed;
        }
    }
    if (exec("COMMIT") != SQLITE_OK) {
        exec("ROLLBACK");
        return WriteResult::Failed;
    }
    // The queue is emptied only after COMMIT has succeeded; popped earlier, writes would be lost
    // by a rollback.
    while (!pending_.empty()) {
        pending_.popWritten();
    }
    return WriteResult::Written;
}

SqliteStores::WriteResult SqliteStores::writePending(std::optional<Deadline> waitUntil) {
    // Several kept writes go in one transaction, synced to disk once, so that writing them
    // when the lock is free costs the loop about as much as one write.
    if (pending_.size() > 1 && armLockWait(waitUntil)) {
        const WriteResult together = writeTogether();
        if (together != WriteResult::Failed) {
            return together;
        }
        // One of them failed: one by one, so that only that one is dropped.
    }
    WriteResult result = WriteResult::Written;
    while (!pending_.empty()) {
        // Armed again for every write, so that the waits share one deadline instead of each
        // getting the full time.
        if (!armLockWait(waitUntil)) {
            return WriteResult::Busy;
        }
        result = writeOne(pending_.front());
        // The write that met the lock stays at the front, so the next try starts with it and the
        // order holds.
        if (result == WriteResult::Busy) {
            return result;
        }
        // One that failed for another reason would fail again: it is dropped, as it was logged.
        result == WriteResult::Written ? pending_.popWritten() : pending_.popDropped();
    }
    return result;
}

bool SqliteStores::write(PendingStoreWrites::Write write) {
    if (database_ == nullptr) {
        return false;
    }
    // Queued even when the lock is free, so that it cannot overtake older writes to the same key.
    pending_.push(std::move(write));
    const WriteResult result = writePending(std::nullopt);
    if (result == WriteResult::Busy) {
        retryLater();
        return true;  // kept, and written once the lock is free
    }
    // The queue is empty now, so a waiting retry has nothing to do, and the next lock starts again
    // from the shortest delay.
    retry_.reset();
    retryDelayMs_ = 0;
    // Nothing is kept any more, so the last write tried was this one.
    return result == WriteResult::Written;
}

void SqliteStores::retryLater() {
    // A timer already running is left alone, so writes arriving during a lock neither postpone it
    // nor lengthen the delay.
    if (retry_.active()) {
        return;
    }
    // A delay of zero marks the start of a locked spell, so the warning comes once per spell and
    // not at every retry.
    if (retryDelayMs_ == 0) {
        ZADO_LOG(Warning,
                 "local stores: the database is locked by another process; "
                 "writes are kept until it is free");
    }
    // The delays run 50, 100, 200, 400, 800, 1600 and then 2000 ms, where doubling would give
    // 3200.
    retryDelayMs_ = retryDelayMs_ == 0 ? kRetryFirstMs : std::min(retryDelayMs_ * 2, kRetryMaxMs);
    retry_ = loop_.callLater(retryDelayMs_, [this] {
        // Cleared first, because retryLater below returns without arming anything while retry_ is
        // active.
        retry_ = Subscription();
        if (writePending(std::nullopt) == WriteResult::Busy) {
            retryLater();
        } else {
            retryDelayMs_ = 0;
        }
    });
}

// Bytes that cannot be decoded are logged and then read like a missing key.
std::optional<StoreValue> SqliteStores::decoded(std::string_view encoded, const std::string& store,
                                                const std::string& key) const {
    auto value = StoreValueCodec::decode(encoded);
    if (!value) {
        ZADO_LOG(Warning, "local stores: unreadable value under " << store << "/" << key);
    }
    return value;
}

std::optional<StoreValue> SqliteStores::get(const std::string& store, const std::string& key) {
    if (database_ == nullptr) {
        return std::nullopt;
    }
    // A queued write that settles this key wins over the table, which still has the older state.
    // Decided without a value means the key is gone, so the table is not asked.
    if (const auto pending = pending_.outlook(store, key); pending.decided) {
        return pending.value ? decoded(*pending.value, store, key) : std::nullopt;
    }
    select_->bind(1, store).bind(2, key);
    const int code = select_->step();
    std::optional<StoreValue> value;
    // The primary key allows one row at most, so a single step is enough; SQLITE_DONE means the
    // key is absent and is no error.
    if (code == SQLITE_ROW) {
        value = decoded(select_->column(0), store, key);
    } else if (code != SQLITE_DONE) {
        ZADO_LOG(Warning, "local stores: read failed: " << sqlite3_errstr(code));
    }
    // Reached after a row, no row or an error alike; left unreset after a row, the statement would
    // keep its read transaction open.
    select_->reset();
    return value;
}

bool SqliteStores::set(const std::string& store, const std::string& key, const StoreValue& value) {
    // Encoded before anything is queued, so a value that cannot be encoded leaves the stored one
    // in place.
    auto encoded = StoreValueCodec::encode(value);
    if (!encoded) {
        return false;
    }
    return write({PendingStoreWrites::Write::Kind::Set, store, key,
                  std::make_shared<const std::string>(std::move(*encoded))});
}

bool SqliteStores::remove(const std::string& store, const std::string& key) {
    return write({PendingStoreWrites::Write::Kind::Remove, store, key, nullptr});
}

bool SqliteStores::clear(const std::string& store) {
    return write({PendingStoreWrites::Write::Kind::Clear, store, std::string(), nullptr});
}

// Reads the keys in the table, then lets pending_ apply the queued writes for this store to the
// list.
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
    return pending_.keysOver(store, std::move(found));
}

}  // namespace platform
