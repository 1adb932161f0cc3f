#pragma once

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

struct sqlite3;

namespace varnholt::server {

using Json = nlohmann::json;

/// One handle on the SQLite file, used by one thread at a time.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// Runs one statement with `values` (nulls, numbers and texts) bound to its parameters, and
    /// returns its rows as objects by column name.
    Json query(const std::string& sql, const std::vector<Json>& values = {});
    void execute(const char* script);
    /// As `execute`, for undoing after an error, which may have undone it already.
    void undo(const char* script);
    bool isInTransaction() const;

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

/// The SQLite file that holds everything. Failures are thrown as std::runtime_error.
///
/// Writes go through one connection on a thread of its own, which commits the writes that have
/// queued up meanwhile together: one wait for the disk then serves them all. Reads have
/// connections of their own, and do not wait for writes.
class Database {
public:
    /// Makes the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);
    /// Finishes the writes that are queued.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs `work` alone, and wholly or not at all. Its changes are on the disk on return; what it
    /// throws is thrown here, and undoes only its own changes.
    void transaction(const std::function<void(Connection&)>& work);
    /// Runs `work` on a snapshot of the file, beside other reads and the writes.
    void read(const std::function<void(Connection&)>& work);

    /// One statement as a transaction of its own, for the operator's tools and the tests.
    Json query(const std::string& sql, const std::vector<Json>& values = {});

private:
    struct Write;

    void commitQueued();
    void commit(std::span<Write* const> batch);

    std::filesystem::path file;
    Connection writer;
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Connection>> idleReaders;

    std::mutex queueMutex;
    std::condition_variable queued;
    std::deque<Write*> writes;
    bool isClosing = false;
    std::thread committer;
};

}  // namespace varnholt::server
