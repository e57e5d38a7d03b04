#pragma once
// One run of a program as its own process, with the environment a test gives it (variables
// for settings, display and scale are taken from `environment` only) and its output in a file.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace lumenta::testing {

class ProgramProcess {
public:
    ProgramProcess(const char* program, std::vector<std::string> arguments, std::vector<std::string> environment,
                   const std::filesystem::path& output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        Spawn(program, std::move(arguments), std::move(environment), actions);
        posix_spawn_file_actions_destroy(&actions);
    }
    // The same with its output and errors going to the open descriptor `output`.
    ProgramProcess(const char* program, std::vector<std::string> arguments, std::vector<std::string> environment,
                   int output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output, 1);
        posix_spawn_file_actions_adddup2(&actions, output, 2);
        Spawn(program, std::move(arguments), std::move(environment), actions);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void Signal(int sig) { kill(pid_, sig); }
    // The exit code, −signal when killed, or nothing if it is still running after `limit`.
    std::optional<int> Wait(std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!status_ && pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

private:
    void Spawn(const char* program, std::vector<std::string> arguments, std::vector<std::string> environment,
               const posix_spawn_file_actions_t& actions) {
        for (char** e = environ; *e; ++e) {
            const std::string_view entry = *e;
            bool replaced = false;
            for (std::string_view prefix :
                 {"XDG_", "QT_QPA", "HOME=", "DISPLAY=", "WAYLAND_DISPLAY=", "TMPDIR=", "QT_SCALE_FACTOR="}) {
                replaced = replaced || entry.starts_with(prefix);
            }
            if (!replaced) environment.emplace_back(entry);
        }
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv, envp;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, program, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Whether a copy listens for others in the runtime folder `runtime`.
inline bool ChannelOpen(const std::filesystem::path& runtime) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(runtime, error))
        if (entry.path().extension() == ".socket") return true;
    return false;
}

// Waits up to 10 s for a copy to listen, then `settle` more for it to finish its first paint.
inline bool WaitForChannel(const std::filesystem::path& runtime, std::chrono::milliseconds settle) {
    for (int i = 0; i < 1000; ++i) {
        if (ChannelOpen(runtime)) {
            std::this_thread::sleep_for(settle);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace lumenta::testing
