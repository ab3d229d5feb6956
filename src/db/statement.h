#pragma once

#include "db/rows.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::db {

/// Reports the last failure of the engine, in words that a user can act on.
[[noreturn]] void failWithEngineError(sqlite3* engine);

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
