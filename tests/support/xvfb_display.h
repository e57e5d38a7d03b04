#pragma once
// A private X server (Xvfb) for one test: it picks a free display number itself and says which
// through a pipe, so tests running alongside never meet. `available()` is false when Xvfb is
// missing or does not start; the test then skips with the reason.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

extern char** environ;

namespace lumenta::testing {

class XvfbDisplay {
public:
    // `screen` as Xvfb takes it, for example "1280x800x24".
    explicit XvfbDisplay(const std::string& screen) {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) return;
        const std::string fd = std::to_string(pipe[1]);
        std::array<std::string, 8> words = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
        std::array<char*, 9> argv{};
        for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server writes its number into the pipe's write end, kept open across exec.
        posix_spawn_file_actions_adddup2(&actions, pipe[1], pipe[1]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        std::string number;
        pollfd wait{pipe[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(pipe[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        close(pipe[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool available() const { return !name_.empty(); }
    const std::string& name() const { return name_; }  // ":N"

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The standard output of `command` (run by the shell), or "" when it fails.
inline std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

}  // namespace lumenta::testing
