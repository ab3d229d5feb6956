#pragma once

#include "db/connection.h"
#include "os/folders.h"

#include <QTemporaryDir>

namespace velmora::test {

/// Call before Qt starts: a screen of 1366 by 768 that needs no display, with a laptop of 1366 by 768 at 150 % to its
/// right, and no input method.
void useOffscreenDesktop();

/// The program folder that the build lays out, for what the program takes from it as it starts, such as its faces.
os::ProgramFolder builtProgram();

/// A fresh program folder with the data file as it ships, and a connection of its own to that file.
/// While it lives, the user's home folder is its folder "home", and the automatic backups go into that too.
class Office {
public:
    Office();

    os::ProgramFolder folder() const { return os::ProgramFolder(m_root.filePath("velmora")); }

    /// A path beside the program folder, for a test's own files.
    QString path(const QString& name) const { return m_root.filePath(name); }

    /// To whichever file is the data file now.
    db::Connection& connection();

    void execute(const QString& sql, const db::Values& parameters = {});

    /// The rows of a select, each as its cells joined by "|". A null is "NULL".
    QStringList rows(const QString& sql);
    int count(const QString& table);

    void insert(const QString& table, const db::Values& byColumn);

    /// Makes the statements that name this column fail, while the others go on working.
    void dropColumn(const QString& table, const QString& column);

    /// Plausible rows, in which the given columns differ. The date of registration is the one in the number.
    void addProperty(const QString& number, db::Values differences = {});
    void addCustomer(const QString& number, db::Values differences = {});
    void addFollowUp(db::Values differences);
    void addCall(const QString& kind, const QString& name, const QString& time);
    void addEmployee(const QString& number, const QString& name, const QString& telephone = {});

    /// An operator with the password "1", who holds all rights but these.
    void addOperator(const QString& name, const QStringList& refused = {});

private:
    QTemporaryDir m_root;
    db::Connection m_connection;
    quint64 m_connectedInode = 0;
};

/// Rebuilds the table without the column, as a file that another program has changed would lack it.
void dropColumn(db::Connection& connection, const QString& table, const QString& column);

/// The message of the error that the work throws, or "no failure".
std::string failureOf(const std::function<void()>& work);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace velmora::test
