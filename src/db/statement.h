#pragma once

#include "db/rows.h"
#include "os/error.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::db {

/// A file that the engine cannot read as a whole: pages that are cut off, scratched or out of place.
class Damaged : public Error {
public:
    Damaged()
        : Error("数据文件已损坏。")
    {
    }
};

/// Reports the last failure of the engine, in words that a user can act on.
[[noreturn]] void failWithEngineError(sqlite3* engine);

/// The cells of one column of what `sql` returns, read as the engine gives them: for statements such as pragmas, whose
/// columns have no declared type, and would be taken for numbers.
QStringList textsOf(sqlite3* engine, const QString& sql, const char* column);

/// One SQL statement, prepared once, that runs once for every set of values bound to it.
class Statement {
public:
    Statement(sqlite3* engine, const QString& sql);

    /// Prepares the statement and binds its parameters.
    Statement(sqlite3* engine, const QString& sql, const Values& parameters);

    /// Gives every parameter its value for the next run. Throws if a parameter has none; other values are ignored.
    void bind(const Values& parameters);

    /// Runs the statement to its end, and returns whatever rows it gave.
    Columns run();

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bindOne(int position, const Value& value);
    Columns emptyColumns() const;
    void appendRow(Columns& columns) const;

    sqlite3* m_engine;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
};

} // namespace velmora::db
