/*
 * Runs a select, keeps its whole result in memory and serves it as a table model. Two numberings
 * meet here: a stored row indexes the cells and the row ids, a listed row is a position in the
 * filtered list, and `listed` leads from the second to the first. load() builds a complete Content
 * and show() swaps it in. Changes to single rows run through change(), which keeps a copy of the
 * content for the connection's rollback signal to restore.
 */
#include "db/dataset.h"

#include "db/condition.h"
#include "os/error.h"

#include <QRegularExpression>

namespace velmora::db {

namespace {

/// The columns of a change, each with the parameter that carries its value.
struct Assignments {
    explicit Assignments(const Values& byColumn)
    {
        for (const auto& [column, value] : byColumn) {
            // Numbered by the size of the map, which grows with each pass: a second column b gives
            // "[b]", ":v1" and "[b]=:v1". These names cannot meet the "id" and "key" that
            // whereCurrent() adds to the same map.
            const QString parameter = QString("v%1").arg(parameters.size());
            columns << '[' + column + ']';
            markers << ':' + parameter;
            pairs << columns.last() + '=' + markers.last();
            parameters[parameter] = value;
        }
    }

    QStringList columns;
    QStringList markers;
    QStringList pairs;
    Values parameters;
};

[[noreturn]] void failRowIsGone()
{
    throw Error("该记录已被其他用户删除，无法保存！");
}

} // namespace

Dataset::Dataset(Connection& connection, QString statement)
    : m_connection(connection)
    , m_statement(std::move(statement))
{
    connect(&connection, &Connection::closing, this, &Dataset::close);
    connect(&connection, &Connection::committed, this, [this] { m_beforeTransaction.reset(); });
    connect(&connection, &Connection::rolledBack, this, [this] {
        if (auto before = std::exchange(m_beforeTransaction, std::nullopt))
            show(std::move(*before));
    });
}

void Dataset::setStatement(const QString& statement)
{
    close();
    m_statement = statement;
}

void Dataset::open(const Values& parameters)
{
    m_parameters = parameters;
    reopen();
}

void Dataset::reopen()
{
    // Closed first, so that a load() that throws leaves no old rows behind.
    close();
    show(load());
    emit opened();
}

void Dataset::close()
{
    if (isOpen())
        show({});
}

Rows Dataset::read(const QString& statement, const Values& parameters)
{
    setStatement(statement);
    return m_connection.query(statement, parameters);
}

int Dataset::execute(const QString& statement, const Values& parameters)
{
    setStatement(statement);
    return m_connection.execute(statement, parameters);
}

void Dataset::store(const QString& statement, const Values& parameters)
{
    if (execute(statement, parameters) == 0)
        failRowIsGone();
}

std::optional<Dataset::Source> Dataset::sourceOf(const QString& statement)
{
    // A join or anything else after the table but a where or an order by fails the match, and
    // change() then refuses the list. "select [a] from [t] where [a]>1" gives the selection
    // "select [a],_rowid_ from [t]" and the clauses " where [a]>1". A grouped row stands for no
    // single stored one, hence the second test.
    static const QRegularExpression fromOneTable(R"(^(select .+) from \[([^\]]+)\]((?: where | order by ).*)?$)");
    const auto match = fromOneTable.match(statement);
    if (!match.hasMatch() || statement.contains(" group by "))
        return std::nullopt;
    const QString table = match.captured(2);
    return Source{table, match.captured(1) + ",_rowid_ from [" + table + ']', match.captured(3)};
}

Dataset::Content Dataset::load() const
{
    const auto source = sourceOf(m_statement);
    Content content;
    content.columns
        = m_connection.query(source ? source->selection + source->clauses : m_statement, m_parameters).columns();
    if (source) {
        // sourceOf() puts _rowid_ last; it comes off before the filter is parsed and the columns
        // are shown.
        const Column rowIds = content.columns.takeLast();
        content.rowIds = {rowIds.numbers().begin(), rowIds.numbers().end()};
    }
    content.listed = rowsThatMeet(parse(m_filter, content.columns), content.columns);
    content.current = content.listed.isEmpty() ? -1 : 0;
    return content;
}

void Dataset::show(Content content)
{
    beginResetModel();
    m_content = std::move(content);
    endResetModel();
    // Sent even if the number is the same as before, since another row may now stand there.
    emit currentRowChanged(m_content.current);
}

void Dataset::setFilter(const Filter& filter)
{
    if (isOpen()) {
        // Tests all the stored rows, not just the listed ones, so a new filter can bring rows
        // back. If parse() throws, neither the list nor m_filter has been touched. While the
        // dataset is closed, the filter is first parsed by the next load().
        const QList<int> listed = rowsThatMeet(parse(filter, columns()), columns());
        show({columns(), m_content.rowIds, listed, listed.isEmpty() ? -1 : 0});
    }
    m_filter = filter;
}

std::optional<Record> Dataset::current() const
{
    return isEmpty() ? std::nullopt : std::optional(Record(columns(), storedRow()));
}

void Dataset::setCurrentRow(int row)
{
    if (row != m_content.current && row >= 0 && row < rowCount()) {
        m_content.current = row;
        emit currentRowChanged(row);
    }
}

void Dataset::append(const Values& byColumn)
{
    change([&](const Source& source) {
        const Assignments values(byColumn);
        m_connection.execute(QString("insert into [%1] (%2) values(%3)")
                                 .arg(source.table, values.columns.join(','), values.markers.join(',')),
                             values.parameters);
        // Taken before rowIds grows: with five stored rows the new one is number 5. The model
        // signals can wait until its cells are filled, because rowCount() counts `listed` alone.
        const int row = int(m_content.rowIds.size());
        m_content.rowIds << m_connection.lastInsertedRowId();
        for (Column& column : m_content.columns)
            column.appendNull();
        readBack(row, source);

        beginInsertRows({}, rowCount(), rowCount());
        m_content.listed << row;
        endInsertRows();
        setCurrentRow(rowCount() - 1);
    });
}

void Dataset::post(const Values& byColumn)
{
    change([&](const Source& source) {
        Assignments values(byColumn);
        // The key compared is the value held before this edit, so the first column can itself be
        // changed.
        const QString where = whereCurrent(values.parameters);
        const QString update = QString("update [%1] set %2%3").arg(source.table, values.pairs.join(','), where);
        if (m_connection.execute(update, values.parameters) != 1)
            failRowIsGone();
        readBack(storedRow(), source);
        emit dataChanged(index(currentRow(), 0), index(currentRow(), columnCount() - 1));
    });
}

void Dataset::deleteCurrent()
{
    change([&](const Source& source) {
        Values parameters;
        const QString where = whereCurrent(parameters);
        m_connection.execute("delete from [" + source.table + ']' + where, parameters);

        // Both are read before anything moves, as storedRow() depends on `listed` and `current`.
        const int position = currentRow();
        const int row = storedRow();
        beginRemoveRows({}, position, position);
        for (Column& column : m_content.columns)
            column.remove(row);
        m_content.rowIds.remove(row);
        m_content.listed.remove(position);
        // Stored rows behind the removed one move up: taking stored row 2 out of the list 0, 2, 3,
        // 5 leaves 0, 3, 5, which becomes 0, 2, 4.
        for (int& listed : m_content.listed)
            listed -= listed > row ? 1 : 0;
        // The following row becomes current; if the last one went, the row before it, and -1 once
        // the list is empty.
        m_content.current = std::min(position, rowCount() - 1);
        endRemoveRows();
        emit currentRowChanged(currentRow());
    });
}

/// Runs a change in a transaction. If that, or one around it, is rolled back, the list goes back with it.
void Dataset::change(const std::function<void(const Source&)>& work)
{
    const auto source = sourceOf(m_statement);
    if (!isOpen() || !source)
        throw Error("该列表不能修改。");
    m_connection.transaction([&] {
        // Only the first change in a transaction takes the copy, so a rollback after several
        // returns to the state before them all.
        if (!m_beforeTransaction)
            m_beforeTransaction = m_content;
        work(*source);
    });
}

int Dataset::storedRow() const
{
    // An empty list throws here, before post() or deleteCurrent() has run a statement. Otherwise,
    // with `listed` 0, 2, 3 and current row 1, the result is 2.
    if (isEmpty())
        throw Error("没有当前记录。");
    return m_content.listed[m_content.current];
}

/// The engine gives the id of a deleted row to a later one, perhaps in another running copy of the program.
/// So the first column, which is the key wherever a list has one, must still agree too.
QString Dataset::whereCurrent(Values& parameters) const
{
    parameters["id"] = m_content.rowIds[storedRow()];
    parameters["key"] = columns().first().value(storedRow());
    // "is" also matches a null key with null, which "=" does not.
    return " where _rowid_=:id and [" + columns().first().name() + "] is :key";
}

/// Takes a row's cells from the table, as the engine has stored them.
void Dataset::readBack(int row, const Source& source)
{
    // Asks without the clauses, so a row that no longer meets the where is still found, and by id
    // alone, since post() may just have changed the key. The answer ends with _rowid_, which the
    // loop below leaves out.
    const Rows stored = m_connection.query(source.selection + " where _rowid_=:id", {{"id", m_content.rowIds.at(row)}});
    if (stored.isEmpty())
        throw Error("记录没有保存成功。");
    for (int position = 0; position < columnCount(); ++position)
        m_content.columns[position].set(row, stored.columns()[position], 0);
}

int Dataset::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_content.listed.size());
}

int Dataset::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns().size());
}

QVariant Dataset::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::CheckStateRole))
        return {};
    const Column& column = columns()[index.column()];
    const int row = m_content.listed[index.row()];
    if (column.type() != Type::Flag)
        return role == Qt::DisplayRole ? column.value(row).text() : QVariant();
    // A flag is drawn as a check box without text, and a null one as unchecked.
    const bool yes = !column.isNull(row) && column.numbers()[row] != 0;
    return role == Qt::CheckStateRole ? (yes ? Qt::Checked : Qt::Unchecked) : QVariant();
}

QVariant Dataset::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool isTitle = orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount();
    return isTitle ? columns()[section].name() : QVariant();
}

} // namespace velmora::db
