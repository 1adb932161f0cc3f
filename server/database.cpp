/*
 * Keeps the server's data in an SQLite file and runs callers' work on it in transactions. A write
 * is queued as a pointer to an object on its caller's stack; the committer thread takes up to 64
 * of them, runs them in turn on the one writing connection, commits, and then wakes each caller
 * with success or an exception. A read runs on its caller's own thread, with a connection borrowed
 * from a pool. The queue and the pool each have their own mutex, and neither is held while SQL
 * runs.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <future>

namespace varnholt::server {
namespace {

// A save is hundreds of kilobytes, which SQLite writes, logs and copies a page at a time: large
// pages take a tenth of the calls. Only a new file takes them; an existing one keeps its own.
constexpr const char* schema = R"(
PRAGMA page_size = 65536;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;

-- A city that has only been linked or has only sent a score has no `uploaded`, and is not listed.
CREATE TABLE IF NOT EXISTS cities (
    deviceid TEXT PRIMARY KEY, uploaded TEXT, name TEXT, platform TEXT, version REAL,
    level NUMERIC, xp NUMERIC, money NUMERIC, gold NUMERIC, net NUMERIC,
    residential NUMERIC, commercial NUMERIC, industrial NUMERIC, happiness NUMERIC, ecology NUMERIC,
    apprating NUMERIC, ranking TEXT, score NUMERIC NOT NULL DEFAULT 0,
    gpid TEXT NOT NULL DEFAULT '0', appleid TEXT NOT NULL DEFAULT '0');
CREATE INDEX IF NOT EXISTS cities_by_gpid ON cities (gpid);
CREATE INDEX IF NOT EXISTS cities_by_appleid ON cities (appleid);

-- Apart from the cities, so that a leaderboard does not page through the maps.
CREATE TABLE IF NOT EXISTS saves (deviceid TEXT PRIMARY KEY, record TEXT NOT NULL, map TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS visits (
    city TEXT, action TEXT, visitor TEXT, number INTEGER NOT NULL, latest TEXT NOT NULL,
    PRIMARY KEY (city, action, visitor));
CREATE TABLE IF NOT EXISTS ratings (
    city TEXT, rating INTEGER, number INTEGER NOT NULL, PRIMARY KEY (city, rating));
CREATE TABLE IF NOT EXISTS logs (
    id INTEGER PRIMARY KEY, time TEXT NOT NULL, deviceid TEXT NOT NULL, kind TEXT NOT NULL,
    text TEXT NOT NULL);

-- The operator fills these two. An id is never used twice, since players remember which they have
-- collected.
CREATE TABLE IF NOT EXISTS notifications (
    id INTEGER PRIMARY KEY AUTOINCREMENT, language TEXT NOT NULL DEFAULT '',
    header TEXT NOT NULL DEFAULT '', text TEXT NOT NULL DEFAULT '',
    url TEXT NOT NULL DEFAULT '', imageurl TEXT NOT NULL DEFAULT '', fbonly TEXT NOT NULL DEFAULT '0',
    notificationdate TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, expirydate TEXT NOT NULL DEFAULT '',
    money INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0,
    building TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS games (
    name TEXT NOT NULL, graphic TEXT NOT NULL DEFAULT '', picture BLOB,
    google TEXT NOT NULL DEFAULT '', ios TEXT NOT NULL DEFAULT '', amazon TEXT NOT NULL DEFAULT '');

CREATE VIEW IF NOT EXISTS listed AS SELECT *,
    (SELECT ifnull(sum(number), 0) FROM visits WHERE city = deviceid AND action = 'view') AS views,
    (SELECT count(*) FROM visits WHERE city = deviceid AND action = 'like') AS likes,
    (SELECT ifnull(round(1.0 * sum(rating * number) / sum(number), 2), 0) FROM ratings
     WHERE city = deviceid) AS cityrating
FROM cities WHERE uploaded IS NOT NULL;
)";

// Numbers are bound as doubles, but a NUMERIC column stores a whole one as an integer: level 7
// goes in as 7.0 and comes back from columnValue as 7.
int bind(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* number = std::get_if<double>(&value.value))
        return sqlite3_bind_double(statement, place, *number);
    if (const auto* text = std::get_if<std::string_view>(&value.value))
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, place);
}

Json columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        break;
    }
    // The pointer is fetched before the length, so that both describe the same form of the value.
    // Texts and blobs both end up here, and zero bytes inside them are kept.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) : handle(nullptr, sqlite3_close) {
    // The operator may be writing with a tool of their own.
    constexpr int busyMillis = 5000;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status is checked: SQLite usually gives a handle even when opening fails,
    // and it holds the error message and must be closed.
    handle.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, busyMillis);
}

// Compiles only the first statement in `sql`. A parameter without a value stays null, while a
// value too many makes the binding fail and throws.
Connection::Prepared Connection::prepare(const std::string& sql, const std::vector<Value>& values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &statement, nullptr));
    // Owned before the binding, so that a value that fails to bind does not leak the statement.
    Prepared owner(statement, sqlite3_finalize);
    int place = 0;
    for (const Value& value : values)
        check(bind(statement, ++place, value));
    return owner;
}

// Gives an empty array, not null, when there are no rows. Of two columns with the same name, the
// later one wins.
Json Connection::query(const std::string& sql, const std::vector<Value>& values) {
    const Prepared owner = prepare(sql, values);
    sqlite3_stmt* statement = owner.get();
    Json rows = Json::array();
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
    }
    // The loop ends on completion or on an error; an error in the middle discards the rows
    // gathered so far.
    check(status);
    return rows;
}

std::optional<std::string> Connection::text(const std::string& sql,
                                            const std::vector<Value>& values) {
    const Prepared owner = prepare(sql, values);
    const int status = sqlite3_step(owner.get());
    // No row and an empty value are told apart: the first gives nothing, the second, like a null
    // column, an empty string.
    if (status != SQLITE_ROW) {
        check(status);
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(owner.get(), 0));
    if (!bytes)
        return std::string();
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(owner.get(), 0)));
}

// The script may hold several statements; SQLite stops at the first that fails, and those before
// it stay done unless a transaction encloses them.
void Connection::execute(const char* script) {
    check(sqlite3_exec(handle.get(), script, nullptr, nullptr, nullptr));
}

void Connection::undo(const char* script) {
    // Unchecked: after some errors SQLite has rolled back by itself.
    sqlite3_exec(handle.get(), script, nullptr, nullptr, nullptr);
}

bool Connection::isInTransaction() const {
    return sqlite3_get_autocommit(handle.get()) == 0;
}

// Must directly follow the call it checks, since the message is that of the handle's latest error.
// SQLITE_ROW would count as a failure, so callers deal with rows first.
void Connection::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle.get()));
}

// Lives on the stack of the thread that waits in `transaction`, which also keeps `work` alive. An
// empty `failure` means that the write was kept.
struct Database::Write {
    const std::function<void(Connection&)>& work;
    std::exception_ptr failure;
    std::promise<void> done;
};

Database::Database(const std::filesystem::path& file) : file(file), writer(file) {
    // Runs before the thread starts, while nothing else uses the connection. The page size comes
    // first in the script because it can no longer change once the file is in WAL mode.
    writer.execute(schema);
    committer = std::thread([this] { commitQueued(); });
}

Database::~Database() {
    {
        // Set under the lock, or the committer could test its condition, miss the notification and
        // sleep for good.
        const std::scoped_lock lock(queueMutex);
        isClosing = true;
    }
    queued.notify_one();
    committer.join();
}

// `work` runs on the committer's thread while the caller blocks. It must not call `transaction` or
// `Database::query` itself: the committer would then wait for a write that only it can finish.
void Database::transaction(const std::function<void(Connection&)>& work) {
    Write write{work, {}, {}};
    std::future<void> done = write.done.get_future();
    {
        const std::scoped_lock lock(queueMutex);
        writes.push_back(&write);
    }
    queued.notify_one();
    done.get();
}

void Database::read(const std::function<void(Connection&)>& work) {
    std::unique_ptr<Connection> reader;
    {
        const std::scoped_lock lock(readersMutex);
        // A new connection is opened only when none is idle, so the pool grows to the largest
        // number of reads that ever ran at once.
        if (!idleReaders.empty()) {
            reader = std::move(idleReaders.back());
            idleReaders.pop_back();
        }
    }
    if (!reader) {
        reader = std::make_unique<Connection>(file);
        // Makes SQLite refuse statements that would change the file, so all changes have to go
        // through the writer.
        reader->execute("PRAGMA query_only = true");
    }
    reader->execute("BEGIN");
    try {
        work(*reader);
        reader->execute("COMMIT");
    } catch (...) {
        // Rolled back before it returns to the pool, because the next read begins with BEGIN,
        // which fails inside an open transaction.
        reader->undo("ROLLBACK");
        const std::scoped_lock lock(readersMutex);
        idleReaders.push_back(std::move(reader));
        throw;
    }
    const std::scoped_lock lock(readersMutex);
    idleReaders.push_back(std::move(reader));
}

// Even a SELECT waits its turn among the writes here.
Json Database::query(const std::string& sql, const std::vector<Value>& values) {
    Json rows;
    transaction([&](Connection& connection) { rows = connection.query(sql, values); });
    return rows;
}

void Database::commitQueued() {
    // Enough to keep the disk busy; a longer batch would only make its first answer wait.
    constexpr std::size_t maxBatch = 64;
    for (;;) {
        std::vector<Write*> batch;
        {
            std::unique_lock lock(queueMutex);
            queued.wait(lock, [this] { return !writes.empty() || isClosing; });
            // Reached with an empty queue only when closing, so writes that are still queued are
            // committed before the thread ends.
            if (writes.empty())
                return;
            // With 150 writes waiting, the batches are 64, 64 and 22. Writes that arrive during a
            // commit join a later batch.
            while (!writes.empty() && batch.size() < maxBatch) {
                batch.push_back(writes.front());
                writes.pop_front();
            }
        }
        commit(batch);
        // Callers hear of their result only after the commit. Once its promise is fulfilled, a
        // caller may return and its Write be gone, so nothing may touch it afterwards.
        for (Write* write : batch) {
            if (write->failure)
                write->done.set_exception(write->failure);
            else
                write->done.set_value();
        }
    }
}

/// Each write is a savepoint of one transaction, so that a refused one undoes only itself.
void Database::commit(std::span<Write* const> batch) {
    try {
        // Takes the write lock at once, so that a locked file shows here, after the busy timeout,
        // before any work has run.
        writer.execute("BEGIN IMMEDIATE");
    } catch (...) {
        for (Write* write : batch)
            write->failure = std::current_exception();
        return;
    }
    for (auto next = batch.begin(); next != batch.end(); ++next) {
        Write& write = **next;
        try {
            writer.execute("SAVEPOINT one");
            write.work(writer);
            writer.execute("RELEASE one");
        } catch (...) {
            write.failure = std::current_exception();
            // Rolling back to a savepoint leaves it open, hence the RELEASE. If the second of
            // three writes throws, the first and third are still committed.
            writer.undo("ROLLBACK TO one");
            writer.undo("RELEASE one");
        }
        // Going on would let the next SAVEPOINT open a transaction of its own, whose RELEASE
        // commits by itself.
        if (!writer.isInTransaction()) {
            // SQLite has given up the whole transaction: none of the batch is kept.
            const std::exception_ptr failure =
                write.failure ? write.failure
                              : std::make_exception_ptr(
                                    std::runtime_error("database: the transaction was lost"));
            // This includes writes that had succeeded and those whose turn had not come.
            for (Write* other : batch)
                other->failure = failure;
            return;
        }
    }
    try {
        writer.execute("COMMIT");
    } catch (...) {
        writer.undo("ROLLBACK");
        // A write that was refused earlier keeps its own error; the others get that of the commit.
        for (Write* write : batch)
            write->failure = write->failure ? write->failure : std::current_exception();
    }
}

}  // namespace varnholt::server
