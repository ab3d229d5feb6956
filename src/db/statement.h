#pragma once

#include "db/rows.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::db {

/// Reports the last failure of the engine, in words that a user can act on.
[[noreturn]] void failWithEngineError(sqlite3* engine);

/// One SQL statement with its parameters bound, ready to run once.
class Statement {
public:
    /// Throws if a parameter of the statement has no value. Values without a parameter are ignored.
    Statement(sqlite3* engine, const QString& sql, const Values& parameters);

    /// Runs the statement to its end, and returns whatever rows it gave.
    Columns run();

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(int position, const Value& value);
    Columns emptyColumns() const;
    void appendRow(Columns& columns) const;

    sqlite3* m_engine;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
};

} // namespace velmora::db
