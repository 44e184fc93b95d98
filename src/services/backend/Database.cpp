#include "services/backend/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ScopeExit.h"

namespace Quondel {
namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();  // no pointer would mean NULL
    return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

int Database::Row::Int(int column) const {
    return sqlite3_column_int(statement_, column);
}

std::string Database::Row::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement_, column)) : "";
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    // Made, or narrowed, before the library opens it: it would make it readable by everyone, and its journals after
    // it. A file that cannot be opened here is left for the library to report.
    if (const int made = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
        fchmod(made, S_IRUSR | S_IWUSR);
        close(made);
    }
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(code);
}

void Database::Execute(const char* sql, Values values) {
    ForEachRow(sql, values, [](const Row&) {});
}

void Database::ForEachRow(const char* sql, Values values, FunctionRef<void(const Row&)> visit) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const ScopeExit finalize([&] { sqlite3_finalize(statement); });

    int index = 0;
    for (const Value& value : values) {
        Check(std::visit([&](auto plain) { return Bind(statement, ++index, plain); }, value));
    }
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) visit(Row(statement));
    Check(code);
}

void Database::InTransaction(FunctionRef<void()> work) {
    Execute("BEGIN");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection_.get()));
}

}  // namespace Quondel
