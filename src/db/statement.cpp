/*
 * Prepares one SQL statement, binds values to its parameters by name, runs it to its end and
 * gathers the rows into typed columns. The type declared for a column is handed to that column,
 * which then says whether its cells are read as numbers or as text. bind resets the statement
 * before it writes values and run resets it after the last row, so one prepared statement can go
 * through bind and run again and again. Error codes of the engine become exceptions in
 * failWithEngineError.
 */
#include "db/statement.h"

#include "os/error.h"

#include <sqlite3.h>

namespace velmora::db {

namespace {

/// A computed column, a count or a sum, has no declared type.
Type typeOf(const char* declaration)
{
    static const std::map<QByteArray, Type> types{
        {"text", Type::Text},     {"date", Type::Date},   {"datetime", Type::Moment},
        {"integer", Type::Whole}, {"real", Type::Number}, {"boolean", Type::Flag},
    };
    // Asked first, because a null pointer would make an empty QByteArray below, which is not in
    // the table and would end as Text.
    if (!declaration)
        return Type::Number;
    // Case is ignored, but the whole declaration must match: "DATETIME" gives Moment, while
    // "varchar(20)" is not in the table and falls back to Text.
    const auto found = types.find(QByteArray(declaration).toLower());
    return found == types.end() ? Type::Text : found->second;
}

} // namespace

void failWithEngineError(sqlite3* engine)
{
    // The code and the message are those of the latest call on this connection, so no other call
    // to the engine may come between the failure and this.
    switch (sqlite3_errcode(engine)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Error("数据文件正被其它程序使用，请稍后再试。");
    case SQLITE_FULL:
        throw Error("磁盘空间不足，无法写入数据文件。");
    case SQLITE_IOERR:
        throw Error("读写数据文件失败，请检查磁盘。");
    case SQLITE_READONLY:
        throw Error("数据文件不可写入。");
    case SQLITE_CANTOPEN:
        throw Error("文件不存在或无法访问。");
    case SQLITE_NOTADB:
        throw Error("文件不是本系统的数据文件，或者数据库密码不正确。");
    case SQLITE_CORRUPT:
        // A type of its own lets a caller tell a damaged file from the other failures, which are
        // plain Errors.
        throw Damaged();
    default:
        throw Error("数据库操作失败：" + QString::fromUtf8(sqlite3_errmsg(engine)));
    }
}

QStringList textsOf(sqlite3* engine, const QString& sql, const char* column)
{
    // sqlite3_exec hands its callback a single pointer, so the wanted column and the list to fill
    // travel together.
    struct Reading {
        const char* column;
        QStringList texts;
    } reading{column, {}};
    const auto addText = [](void* result, int count, char** cells, char** columns) {
        auto& reading = *static_cast<Reading*>(result);
        for (int position = 0; position < count; ++position) {
            // A NULL cell arrives as a null pointer and is added as a null string, so the list
            // keeps one entry for each row.
            if (qstrcmp(columns[position], reading.column) == 0)
                reading.texts << QString::fromUtf8(cells[position]);
        }
        // Any other result would make sqlite3_exec stop and report SQLITE_ABORT.
        return 0;
    };
    if (sqlite3_exec(engine, sql.toUtf8().constData(), addText, &reading, nullptr) != SQLITE_OK)
        failWithEngineError(engine);
    return reading.texts;
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3* engine, const QString& sql)
    : m_engine(engine)
{
    sqlite3_stmt* statement = nullptr;
    // Held in a variable because `rest` points into these bytes and is compared with their end
    // below.
    const QByteArray text = sql.toUtf8();
    // The engine sets this to the first byte after the first statement. "select 1; " leaves a
    // blank, which passes; "select 1; select 2" leaves a second statement and is refused.
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(engine, text.constData(), int(text.size()), &statement, &rest) != SQLITE_OK)
        failWithEngineError(engine);
    // Owned from here on, so the exceptions below still finalize it.
    m_statement.reset(statement);
    // A text that is empty or holds only a comment prepares without an error, but gives no
    // statement.
    if (!statement)
        throw Error("数据库操作失败：没有语句。");
    // The engine would ignore whatever follows the first statement.
    if (!QByteArrayView(rest, text.constEnd()).trimmed().isEmpty())
        throw Error("数据库操作失败：一次只能执行一条语句。");
}

Statement::Statement(sqlite3* engine, const QString& sql, const Values& parameters)
    : Statement(engine, sql)
{
    // The object counts as constructed once the other constructor has returned, so the statement
    // is finalized even if this throws.
    bind(parameters);
}

void Statement::bind(const Values& parameters)
{
    sqlite3_stmt* statement = m_statement.get();
    // SQLite binds only to a statement that has been reset, and a run that failed has thrown
    // before its own reset.
    sqlite3_reset(statement);
    // bindOne leaves a null value unbound and relies on this: without it, a null would keep the
    // value of the previous run.
    sqlite3_clear_bindings(statement);
    for (int position = 1; position <= sqlite3_bind_parameter_count(statement); ++position) {
        // The engine's name includes the prefix, so ":htbh" is looked up as "htbh". Positions
        // count from 1, and a name that occurs twice has one position.
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(statement, position)).mid(1);
        const auto found = parameters.find(name);
        if (found == parameters.end())
            throw Error("参数“" + name + "”没有值。");
        bindOne(position, found->second);
    }
}

void Statement::bindOne(int position, const Value& value)
{
    sqlite3_stmt* statement = m_statement.get();
    int result = SQLITE_OK;
    if (const auto* whole = std::get_if<qint64>(&value.stored())) {
        result = sqlite3_bind_int64(statement, position, *whole);
    } else if (const auto* number = std::get_if<double>(&value.stored())) {
        result = sqlite3_bind_double(statement, position, *number);
    } else if (!value.isNull()) {
        const QByteArray text = value.text().toUtf8();
        // SQLITE_TRANSIENT makes the engine take a copy, since `text` is gone before the statement
        // runs.
        result = sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK)
        failWithEngineError(m_engine);
}

Columns Statement::run()
{
    // Made before the first step, so a result without rows still has its columns.
    Columns columns = emptyColumns();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(m_statement.get())) == SQLITE_ROW)
        appendRow(columns);
    // The loop ends on anything that is not a row, and only SQLITE_DONE means that the statement
    // got to its end.
    if (result != SQLITE_DONE)
        failWithEngineError(m_engine);
    sqlite3_reset(m_statement.get());
    for (Column& column : columns)
        column.squeeze();
    return columns;
}

Columns Statement::emptyColumns() const
{
    sqlite3_stmt* statement = m_statement.get();
    Columns columns;
    for (int position = 0; position < sqlite3_column_count(statement); ++position) {
        columns.emplaceBack(QString::fromUtf8(sqlite3_column_name(statement, position)),
                            typeOf(sqlite3_column_decltype(statement, position)));
    }
    return columns;
}

/// Most cells are a number other than 0, or a text: those are read without asking the engine for their type first.
void Statement::appendRow(Columns& columns) const
{
    int position = 0;
    for (Column& column : columns) {
        // The connection belongs to one thread, so its values may be read without the engine's lock.
        sqlite3_value* cell = sqlite3_column_value(m_statement.get(), position++);
        if (column.holdsNumbers()) {
            // A NULL reads as 0, so only a 0 needs a look at its type to tell a stored zero from a
            // null.
            const double number = sqlite3_value_double(cell);
            if (number == 0 && sqlite3_value_type(cell) == SQLITE_NULL)
                column.appendNull();
            else
                column.appendNumber(number);
        } else if (const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell))) {
            // The length is asked for after the text, so that it counts the bytes of the UTF-8
            // form just made.
            column.appendBytes({text, size_t(sqlite3_value_bytes(cell))});
        } else if (sqlite3_value_type(cell) == SQLITE_NULL) {
            column.appendNull();
        } else {
            // No text for a cell that is not NULL: the engine could not allocate it.
            throw Error("内存不足，无法读取数据。");
        }
    }
}

} // namespace velmora::db
