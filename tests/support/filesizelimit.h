#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

namespace velmora::test {

/// While it lives, a write beyond so many bytes of any file fails as on a full disk, or kills the process there.
class FileSizeLimit {
public:
    enum class Effect { WriteFails, ProcessDies };

    explicit FileSizeLimit(qint64 bytes, Effect effect = Effect::WriteFails)
        : FileSizeLimit(bytes, effect == Effect::WriteFails ? SIG_IGN : die)
    {
    }

    /// Runs `handler` as the signal handler of the first write beyond the limit.
    FileSizeLimit(qint64 bytes, void (*handler)(int))
        : m_formerHandler(std::signal(SIGXFSZ, handler))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_formerLimit);
        const rlimit limit{rlim_t(bytes), m_formerLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_formerLimit);
        std::signal(SIGXFSZ, m_formerHandler);
    }

    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    static void die(int) { std::raise(SIGKILL); }

    void (*m_formerHandler)(int);
    rlimit m_formerLimit = {};
};

} // namespace velmora::test
