#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/FunctionRef.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quondel {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open SQLite file. Every failure raises DatabaseError, and a locked file fails at once instead of waiting.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// One row of a result, for as long as it is being visited.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

        int Int(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    /// Creates the file when it is missing.
    explicit Database(const std::filesystem::path& file);

    // The SQL is a literal; whatever varies is bound to its parameters.

    void Execute(const char* sql, Values values = {});
    void ForEachRow(const char* sql, Values values, FunctionRef<void(const Row&)> visit);
    /// Keeps all that the work changes or, when it raises, nothing.
    void InTransaction(FunctionRef<void()> work);

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Quondel
