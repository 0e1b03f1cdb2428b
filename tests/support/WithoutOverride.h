#pragma once

// Root as an ordinary user for file permissions, for as long as it lives:
// drops the capabilities that let root read, write and search whatever the
// permissions say (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER) from
// the calling thread's effective set, and raises them again at its end.
// The tests run as root in CI; a permission test still sees "Permission
// denied" there. For any other user it does nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessivarne {

class WithoutOverride {
public:
    WithoutOverride()
    {
        if (!read(m_saved))
            return;
        __user_cap_data_struct dropped[2] = {m_saved[0], m_saved[1]};
        dropped[0].effective &=
            ~(capability(CAP_DAC_OVERRIDE) | capability(CAP_DAC_READ_SEARCH) | capability(CAP_FOWNER));
        m_dropped = write(dropped);
    }
    ~WithoutOverride()
    {
        if (m_dropped)
            write(m_saved);
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    static unsigned capability(int number) { return 1u << number; }
    static bool read(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool write(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};

}  // namespace tessivarne
