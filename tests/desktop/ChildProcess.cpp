/*
 * Starts a program through env with a prepared environment, sends its output to files and keeps
 * track of its end. wait(), isRunning() and terminate() all go through reap(), the one place that
 * sets status. While status is empty the process id still belongs to the child, and send() relies
 * on that.
 */
#include "desktop/ChildProcess.h"

#include "support/Eventually.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

ChildProcess::ChildProcess(const Command& command) {
    // env reads its words from left to right, so a NAME=VALUE at the head of the command overrides
    // the settings made here.
    Command words{"env", "--chdir=" + folder.getPath()};
    for (const std::string name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME", "ENGINE_DEBUG"})
        words.push_back("--unset=" + name);
    words.insert(words.end(), {"HOME=" + folder.getPath(), "SDL_AUDIODRIVER=dummy"});
    words.insert(words.end(), command.begin(), command.end());

    std::vector<char*> arguments;
    // These pointers lead into the strings of words, which must not change from here until the
    // program has started.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // folder.write() creates the file first, so opening it needs neither O_CREAT nor a mode.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, folder.write("stdout", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, folder.write("stderr", "").c_str(), O_WRONLY, 0);
    // As from a shell: what the tests ignore, the program must see to itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGXFSZ})
        sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // The set of signals has no effect without this flag, and an ignored signal stays ignored in a
    // started program.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // Returns the error number itself and does not report through errno. A command that env cannot
    // find is no error here: env has started by then and ends with status 127.
    const int error = posix_spawnp(&id, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (!terminate()) {
        // SIGKILL cannot be caught or ignored, so the blocking waitpid() that follows comes to an
        // end and leaves no zombie.
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

std::optional<int> ChildProcess::wait() {
    eventually([&] { return reap(); });
    return status;
}

bool ChildProcess::isRunning() {
    return !reap();
}

bool ChildProcess::reap() {
    constexpr int kSignalBase = 128;
    int raw = 0;
    // A child can be collected just once, so a known status is never asked for again. WNOHANG
    // makes waitpid() return 0 while the child runs. An end by SIGTERM, signal 15, becomes 143.
    if (!status && waitpid(id, &raw, WNOHANG) == id)
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : kSignalBase + WTERMSIG(raw);
    return status.has_value();
}

std::optional<int> ChildProcess::terminate(int signal) {
    send(signal);
    return wait();
}

void ChildProcess::send(int signal) const {
    // Once the child is collected, the system may give its id to another process, which must not
    // get the signal.
    if (!status)
        kill(id, signal);
}
