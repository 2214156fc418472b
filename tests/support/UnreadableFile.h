#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

/// While it lives, the calling thread cannot open the file, even as root: the file allows nobody to, and the thread
/// gives up the capabilities that let root open any file (threads that it starts meanwhile keep without them).
class UnreadableFile {
public:
    explicit UnreadableFile(std::string file) : path(std::move(file)) {
        chmod(path.c_str(), 0);
        capabilities(SYS_capget, before);
        Capabilities without{before[0], before[1]};
        without[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        capabilities(SYS_capset, without);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile() {
        capabilities(SYS_capset, before);
        chmod(path.c_str(), 0644);
    }

private:
    using Capabilities = __user_cap_data_struct[_LINUX_CAPABILITY_U32S_3];

    static void capabilities(long call, Capabilities& data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(call, &header, data);
    }

    std::string path;
    Capabilities before{};
};
