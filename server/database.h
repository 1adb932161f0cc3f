#pragma once

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace varnholt::server {

using Json = nlohmann::json;

/// What is bound to a statement's parameter: null, a number or a text. A text is bound as it
/// stands, without a copy, since an upload's map is megabytes: it must outlive the statement.
struct Value {
    Value(std::nullptr_t) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : value(static_cast<double>(number)) {}
    Value(std::string_view text) : value(text) {}
    Value(const std::string& text) : value(std::string_view(text)) {}
    Value(const char* text) : value(std::string_view(text)) {}
    Value(const std::optional<std::string>& text) {
        if (text)
            value = std::string_view(*text);
    }

    std::variant<std::monostate, double, std::string_view> value;
};

/// One handle on the SQLite file, used by one thread at a time.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// Runs one statement with `values` bound to its parameters, and returns its rows as objects
    /// by column name.
    Json query(const std::string& sql, const std::vector<Value>& values = {});
    /// The first column of the first row as a text, or nothing without a row: one copy of a save,
    /// where its row would take three.
    std::optional<std::string> text(const std::string& sql, const std::vector<Value>& values);
    void execute(const char* script);
    /// As `execute`, for undoing after an error, which may have undone it already.
    void undo(const char* script);
    bool isInTransaction() const;

private:
    using Prepared = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Prepared prepare(const std::string& sql, const std::vector<Value>& values);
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
    Json query(const std::string& sql, const std::vector<Value>& values = {});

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
