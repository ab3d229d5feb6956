#pragma once

#include <QtGlobal>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmora::test {

/// While it lives, the calling thread writes only where the modes of files and folders let its account write, as an
/// office's ordinary account does: an account that may pass over the modes, as root does, sets that right aside.
/// The program's work runs on that thread; other processes keep every right that they have.
class AsAnOrdinaryAccount {
public:
    AsAnOrdinaryAccount()
    {
        rights(SYS_capget, m_former);
        __user_cap_data_struct ordinary[2] = {m_former[0], m_former[1]};
        ordinary[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        rights(SYS_capset, ordinary);
    }

    ~AsAnOrdinaryAccount() { rights(SYS_capset, m_former); }

    Q_DISABLE_COPY_MOVE(AsAnOrdinaryAccount)

private:
    /// Reads or sets the rights of the calling thread.
    static void rights(long call, __user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(call, &header, data) != 0)
            qFatal("the rights of the thread cannot be %s", call == SYS_capget ? "read" : "set");
    }

    __user_cap_data_struct m_former[2] = {};
};

} // namespace velmora::test
