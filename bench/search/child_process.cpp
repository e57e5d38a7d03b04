/*
 * Starts a program found on PATH with its standard output sent into a pipe, in an environment
 * where LC_ALL=C replaces every LC_ and LANG= entry. It reads what the program prints, then waits
 * for it with wait4 to get its exit status and CPU time. On any failure it returns the ChildRun as
 * it stands, with exitStatus still -1.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

extern char** environ;

namespace lumenta::bench {

ChildRun RunChild(const std::vector<std::string>& arguments) {
    ChildRun run;
    int pipeEnds[2];
    if (arguments.empty() || pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> environment{"LC_ALL=C"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 3) != "LC_" && std::string_view(*e).substr(0, 5) != "LANG=")
            environment.emplace_back(*e);
    std::vector<char*> envp, argv;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    // argv needs writable char pointers, so the arguments are copied first.
    std::vector<std::string> args = arguments;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child exits.
    close(pipeEnds[1]);
    char buffer[512];
    ssize_t n = 0;
    // Reading goes on past the 4096-byte limit and drops the rest, so a child that prints more
    // never blocks on a full pipe.
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        if (run.output.size() < 4096) run.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

}  // namespace lumenta::bench
