#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

/// A program that runs beside the test, in an empty folder, with its output kept. It does not outlive this object.
class ChildProcess {
public:
    using Command = std::vector<std::string>;

    /// The command may start with NAME=VALUE words. The developer's own display, sound card and saves are out of reach.
    explicit ChildProcess(const Command& command);
    ~ChildProcess();

    /// The exit status, or 128 plus the signal that ended it; nothing if it will not end.
    std::optional<int> wait();
    std::optional<int> terminate(int signal = SIGTERM);
    /// Whether it has yet to end; never waits.
    bool isRunning();
    /// Sends the signal, if it is still running, and returns.
    void send(int signal) const;

    std::string getOutput() const { return folder.read("stdout"); }
    std::string getErrors() const { return folder.read("stderr"); }
    /// Its working and home folder.
    const TempFolder& getFolder() const { return folder; }

private:
    /// Takes the status if it has ended.
    bool reap();

    TempFolder folder;
    pid_t id = 0;
    std::optional<int> status;
};
