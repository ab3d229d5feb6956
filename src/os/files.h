#pragma once

#include <QDate>
#include <QFile>

#include <functional>
#include <memory>
#include <optional>

namespace velmora::os {

std::unique_ptr<QFile> openForReading(const QString& path);

/// Makes the folder, and those above it that are missing, readable by the user alone, whatever the umask. A folder that
/// is there keeps its mode. False if the folder is not there afterwards.
bool makePrivateFolder(const QString& path);

/// Hears how far a long piece of work has come: `done` of `whole`, or of an unknown whole where `whole` is 0.
using Progress = std::function<void(qint64 done, qint64 whole)>;

/// Writes what is left to read of `source` into the new file `target`, which only the user can read.
void copyInto(QFile& source, const QString& target, const Progress& progress = {});

/// Reads into the block at most its size, and returns how much it read: 0 at the end, less than 0 if it failed.
using Reader = std::function<qint64(QByteArray& block)>;

/// Writes what `read` gives of the file `source`, `size` bytes long, into the new file `target`, which
/// only the user can read.
void copyInto(const Reader& read, qint64 size, const QString& source, const QString& target,
              const Progress& progress = {});

/// Flushes `file` to the disk and gives it the name `target`, whose former file it replaces in one step.
void renameOver(const QString& file, const QString& target);

/// Whether both paths lead to one file, through whatever links.
bool isSameFile(const QString& one, const QString& other);

/// When the file was created, in UTC; where the file system does not record that, when it was last written.
QDateTime creationTime(const QString& path);

/// Why the data file cannot be replaced while another program has it open.
inline constexpr auto openElsewhere = "其它程序也打开了此数据库，请退出其它程序后再试。";

/// Tells whether other processes hold locks on a file, through a handle of its own that stays open for as long as the
/// object lives: a process that closes any handle on a file loses every lock that it holds on it. It needs only to
/// read the file, and takes no lock.
class LockProbe {
public:
    explicit LockProbe(const QString& file);
    ~LockProbe();
    Q_DISABLE_COPY_MOVE(LockProbe)

    /// Whether another process holds a lock on any of `length` bytes from `start`; nothing where the file system cannot
    /// tell.
    std::optional<bool> isHeldElsewhere(qint64 start, qint64 length) const;

private:
    int m_descriptor;
};

/// A mark that a process is writing into a folder, which keeps no process out and which every process can see. It ends
/// with the object, or with the process. Where the file system keeps no such marks, there is none.
class FolderMark {
public:
    explicit FolderMark(const QString& folder);
    ~FolderMark();
    Q_DISABLE_COPY_MOVE(FolderMark)

    /// Whether any mark lies on the folder now, this process's own among them; nothing where that cannot be told.
    static std::optional<bool> isMarked(const QString& folder);

private:
    int m_descriptor;
};

/// An advisory lock on a folder, among all processes. It ends with the object, or with the process.
class FolderLock {
public:
    enum class Kind {
        Shared,   ///< Waits for the holder of an exclusive lock.
        Exclusive ///< Fails at once if anybody holds a lock.
    };

    FolderLock(const QString& folder, Kind kind);
    ~FolderLock();
    Q_DISABLE_COPY_MOVE(FolderLock)

private:
    int m_descriptor;
};

} // namespace velmora::os
