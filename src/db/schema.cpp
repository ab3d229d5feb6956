#include "db/schema.h"

#include "os/error.h"

#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

// Resources of a static library are linked only when named, and that must happen outside any namespace.
static void linkSchema()
{
    Q_INIT_RESOURCE(schema);
}

namespace velmora::db {

namespace {

/// Reads the column "name" of what `sql` returns.
using Names = std::function<QStringList(const QString& sql)>;

/// The engine reads no table-valued pragmas before version 3.16, so each table is asked for its columns.
QMap<QString, QStringList> readSchema(const Names& names)
{
    QMap<QString, QStringList> tables;
    for (const QString& table : names("select [name] from sqlite_master where [type] = 'table'")) {
        // The engine's own tables come and go with what it keeps.
        if (!table.startsWith("sqlite_"))
            tables[table] = names("pragma table_info(\"" + QString(table).replace('"', "\"\"") + "\")");
    }
    return tables;
}

/// Runs the shipped script in a database of its own, in memory, and reads back what it made.
QMap<QString, QStringList> loadShippedSchema()
{
    linkSchema();
    QFile script(":/db/tables.sql");
    if (!script.open(QIODevice::ReadOnly))
        throw Error("数据表的定义不在程序中。");
    sqlite3* engine = nullptr;
    sqlite3_open_v2(":memory:", &engine, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    const auto close = qScopeGuard([engine] { sqlite3_close(engine); });
    if (sqlite3_exec(engine, script.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failWithEngineError(engine);
    return readSchema([engine](const QString& sql) { return textsOf(engine, sql, "name"); });
}

} // namespace

const QMap<QString, QStringList>& shippedSchema()
{
    static const QMap<QString, QStringList> schema = loadShippedSchema();
    return schema;
}

void requireSchema(Connection& connection)
{
    const QMap<QString, QStringList> present
        = readSchema([&connection](const QString& sql) { return connection.texts(sql, "name"); });
    const QMap<QString, QStringList>& shipped = shippedSchema();
    for (auto table = shipped.begin(); table != shipped.end(); ++table) {
        const auto found = present.find(table.key());
        if (found == present.end())
            throw Error("文件不是本系统的数据文件（缺少数据表“" + table.key() + "”）。");
        for (const QString& column : *table) {
            if (!found->contains(column))
                throw Error("文件不是本系统的数据文件（数据表“" + table.key() + "”缺少字段“" + column + "”）。");
        }
    }
}

} // namespace velmora::db
