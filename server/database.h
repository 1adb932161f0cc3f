#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

struct sqlite3;

namespace varnholt::server {

using Json = nlohmann::json;

/// The SQLite file that holds everything. Failures are thrown as std::runtime_error.
class Database {
public:
    /// Makes the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs `work` alone, and wholly or not at all. Its changes are on the disk on return.
    void transaction(const std::function<void()>& work);

    /// Runs one statement with `values` (nulls, numbers and texts) bound to its parameters, and
    /// returns its rows as objects by column name.
    Json query(const std::string& sql, const std::vector<Json>& values = {});

private:
    void execute(const char* script);
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
};

}  // namespace varnholt::server
