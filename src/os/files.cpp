#include "os/files.h"

#include "os/error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::os {

namespace {

QString reasonOf(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return "文件或文件夹不存在";
    case EACCES:
    case EPERM:
    case EROFS:
        return "没有访问权限";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "磁盘空间不足";
    case EISDIR:
        return "这是一个文件夹";
    default:
        return QString("系统错误 %1").arg(code);
    }
}

/// Reports the system call that has just failed.
[[noreturn]] void fail(const char* action, const QString& path)
{
    const int code = errno;
    throw Error(QString("无法%1 %2：%3。").arg(action, path, reasonOf(code)));
}

int openDescriptor(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

bool flush(const QString& path)
{
    const int descriptor = openDescriptor(path);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

} // namespace

std::unique_ptr<QFile> openForReading(const QString& path)
{
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        throw Error(path + " 不是一个文件。");
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        fail("读取", path);
    return file;
}

bool makePrivateFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(folder).isDir())
        return true;
    if (const QString above = QFileInfo(folder).path(); above != folder && !makePrivateFolder(above))
        return false;
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), S_IRWXU) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    // The umask may have taken the owner's own bits.
    ::chmod(name.constData(), S_IRWXU);
    return true;
}

void copyInto(QFile& source, const QString& target, const Progress& progress)
{
    copyInto([&source](QByteArray& block) { return source.read(block.data(), block.size()); },
             source.size() - source.pos(), source.fileName(), target, progress);
}

void copyInto(const Reader& read, qint64 size, const QString& source, const QString& target, const Progress& progress)
{
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                   QFile::ReadOwner | QFile::WriteOwner))
        fail("写入", target);
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    while (const qint64 length = read(block)) {
        if (length < 0)
            fail("读取", source);
        if (copy.write(block.constData(), length) != length)
            fail("写入", target);
        done += length;
        if (progress)
            progress(done, std::max(size, done));
    }
}

void renameOver(const QString& file, const QString& target)
{
    if (!flush(file))
        fail("写入", file);
    if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0)
        fail("替换", target);
    // The replacement has happened; some file systems cannot flush a folder, and that does not undo it.
    flush(QFileInfo(target).absolutePath());
}

bool isSameFile(const QString& one, const QString& other)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0
        && ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

QDateTime creationTime(const QString& path)
{
    const QFileInfo file(path);
    const QDateTime birth = file.birthTime();
    return (birth.isValid() ? birth : file.lastModified()).toUTC();
}

namespace {

/// A lock of the kind on `length` bytes from `start`.
struct flock rangeOf(short type, qint64 start, qint64 length)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

int lockControl(int descriptor, int command, struct flock& range)
{
    int result = 0;
    do
        result = ::fcntl(descriptor, command, &range);
    while (result != 0 && errno == EINTR);
    return result;
}

/// Asks whether a lock to write `length` bytes from `start` would conflict with another's: nothing where the file
/// system cannot tell.
std::optional<bool> isInConflict(int descriptor, int command, qint64 start, qint64 length)
{
    struct flock range = rangeOf(F_WRLCK, start, length);
    if (lockControl(descriptor, command, range) != 0)
        return std::nullopt;
    return range.l_type != F_UNLCK;
}

} // namespace

LockProbe::LockProbe(const QString& file)
    : m_descriptor(openDescriptor(file))
{
    if (m_descriptor < 0)
        fail("读取", file);
}

LockProbe::~LockProbe()
{
    ::close(m_descriptor);
}

std::optional<bool> LockProbe::isHeldElsewhere(qint64 start, qint64 length) const
{
    // The process's own locks are not reported.
    return isInConflict(m_descriptor, F_GETLK, start, length);
}

/// A mark is a lock that a handle on the folder holds on its first byte, to read, for no other can be had on a folder.
FolderMark::FolderMark(const QString& folder)
    : m_descriptor(openDescriptor(folder))
{
    if (m_descriptor < 0)
        fail("打开", folder);
    // Held by the handle, not the process, so that closing any other handle on the folder leaves it in place.
    struct flock mark = rangeOf(F_RDLCK, 0, 1);
    lockControl(m_descriptor, F_OFD_SETLK, mark);
}

FolderMark::~FolderMark()
{
    ::close(m_descriptor);
}

std::optional<bool> FolderMark::isMarked(const QString& folder)
{
    const int descriptor = openDescriptor(folder);
    if (descriptor < 0)
        return std::nullopt;
    const std::optional<bool> marked = isInConflict(descriptor, F_OFD_GETLK, 0, 1);
    ::close(descriptor);
    return marked;
}

FolderLock::FolderLock(const QString& folder, Kind kind)
    : m_descriptor(openDescriptor(folder))
{
    if (m_descriptor < 0)
        fail("打开", folder);
    int result = 0;
    do
        result = ::flock(m_descriptor, kind == Kind::Shared ? LOCK_SH : LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    // Where the file system has no locks, work goes on, but nothing may count on being alone.
    if (result != 0 && kind == Kind::Exclusive) {
        ::close(m_descriptor);
        throw Error(openElsewhere);
    }
}

FolderLock::~FolderLock()
{
    ::close(m_descriptor);
}

} // namespace velmora::os
