#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

/// While it lives, the calling thread goes without the capabilities named, by which root may do what the files' modes
/// and owners forbid others; threads that it starts meanwhile go without them too.
class WithoutCapabilities {
public:
    explicit WithoutCapabilities(std::initializer_list<int> dropped) {
        capabilities(SYS_capget, before);
        Capabilities without{before[0], before[1]};
        for (const int capability : dropped)
            without[capability / 32].effective &= ~(1U << capability % 32);
        capabilities(SYS_capset, without);
    }
    WithoutCapabilities(const WithoutCapabilities&) = delete;
    WithoutCapabilities& operator=(const WithoutCapabilities&) = delete;
    ~WithoutCapabilities() { capabilities(SYS_capset, before); }

private:
    using Capabilities = __user_cap_data_struct[_LINUX_CAPABILITY_U32S_3];

    static void capabilities(long call, Capabilities& data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(call, &header, data);
    }

    Capabilities before{};
};

/// While it lives, the calling thread cannot open the file, even as root: the file allows nobody to, and the thread
/// gives up the capabilities that let root open any file.
class UnreadableFile {
public:
    explicit UnreadableFile(std::string file) : path(std::move(file)) { chmod(path.c_str(), 0); }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile() { chmod(path.c_str(), 0644); }

private:
    std::string path;
    WithoutCapabilities reading{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
};
