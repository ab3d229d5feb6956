#pragma once

#include "db/connection.h"
#include "db/filter.h"

#include <QAbstractTableModel>

namespace velmora::db {

/// The result of a select, held in memory: a list with a current row, which a filter narrows without asking the
/// data file again. It is the model of the grids that show it, and its row numbers count the rows that are listed.
///
/// The rows of a select from one table can be changed through the dataset. Each change reaches exactly one stored row.
class Dataset : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit Dataset(Connection& connection, QString statement = {});

    const QString& statement() const { return m_statement; }
    void setStatement(const QString& statement);

    /// Runs the statement, whether the dataset was open or not, and stands on the first row. The filter stays in force.
    /// After a failure the dataset is closed.
    void open(const Values& parameters = {});

    /// Opens with the parameters of the last time.
    void reopen();

    /// Lets go of the rows. The filter stays.
    void close();
    bool isOpen() const { return !m_content.columns.isEmpty(); }

    /// For a scratch dataset: the rows of a select, leaving the dataset closed.
    Rows read(const QString& statement, const Values& parameters = {});

    /// For a scratch dataset: runs an insert, update or delete, and returns how many rows it changed.
    int execute(const QString& statement, const Values& parameters = {});

    /// The same for the save of an editor, which has failed if it changed no row.
    void store(const QString& statement, const Values& parameters);

    /// Lists the rows that pass, and stands on the first. An empty filter switches filtering off.
    /// A filter that is refused leaves everything as it was.
    void setFilter(const Filter& filter);
    void clearFilter() { setFilter({}); }
    const Filter& filter() const { return m_filter; }
    bool isFiltered() const { return !m_filter.isEmpty(); }

    /// The rows that are listed now. Later changes of the dataset do not reach them.
    Rows rows() const { return {m_content.columns, m_content.listed}; }
    const Columns& columns() const { return m_content.columns; }
    bool isEmpty() const { return m_content.listed.isEmpty(); }

    /// Nothing if the dataset is closed or lists no row.
    std::optional<Record> current() const;
    int currentRow() const { return m_content.current; }
    void setCurrentRow(int row);

    /// Stores a new row, lists it last and stands on it.
    void append(const Values& byColumn);

    /// Edits and posts the current row. It stays listed until the next filter.
    void post(const Values& byColumn);

    void deleteCurrent();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void opened();
    void currentRowChanged(int row);

private:
    /// How to find a row of the result again in its table.
    struct Source {
        QString table;
        QString selection; ///< "select ..., _rowid_ from [table]"
        QString clauses;   ///< " where ... order by ..."
    };

    struct Content {
        Columns columns;
        QList<qint64> rowIds;
        QList<int> listed;
        int current = -1;
    };

    static std::optional<Source> sourceOf(const QString& statement);
    Content load() const;
    void show(Content content);

    void change(const std::function<void(const Source&)>& work);
    int storedRow() const;
    QString whereCurrent(Values& parameters) const;
    void readBack(int row, const Source& source);

    Connection& m_connection;
    QString m_statement;
    Values m_parameters;
    Filter m_filter;
    Content m_content;
    std::optional<Content> m_beforeTransaction;
};

} // namespace velmora::db
