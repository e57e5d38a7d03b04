/*
 * Checks that the display probe counts a listening X socket as a display only when it belongs to
 * the user. Each case forks a child that listens on the abstract Unix address of a made-up
 * display. The child runs as the current user or, under root, as another uid, and signals over a
 * pipe once it is listening. The parent then points DISPLAY at that number, clears the Wayland
 * variables, probes, kills and reaps the child, and compares the X state with the expected one.
 */
#include "platform/display_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace lumenta {
namespace {

// A listener on display `number`'s abstract X address, run as `uid`, until it is killed.
pid_t ListenAsX(int number, uid_t uid, int ready[2]) {
    // In the parent this returns the child's pid. The child never returns: it sets up the listener
    // and waits until it is killed.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Changes user only when asked for a different one. Exit code 2 marks a failed setuid, and 3 a
    // failed bind or listen.
    if (uid != getuid() && setuid(uid) != 0) _exit(2);
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed, so sun_path[0] stays 0 and the name starts at byte 1, which puts it
    // in Linux's abstract namespace. The length counts that zero byte and the name, with no
    // trailing NUL.
    std::memcpy(address.sun_path + 1, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0) _exit(3);
    (void)!write(ready[1], "r", 1);
    for (;;) pause();
}

struct Case {
    const char* name;
    bool otherUser;
    DisplayState expected;
};

class DisplayProbeListener : public ::testing::TestWithParam<Case> {};

// Another user's listener in the shared namespace is no display of ours.
TEST_P(DisplayProbeListener, OnlyTheUsersOwnOrTheSystemsServerCounts) {
    const Case& c = GetParam();
    if (c.otherUser && getuid() != 0) GTEST_SKIP() << "playing another user needs root";
    // A display number from 7000 to 7999, taken from the pid, stays clear of low display numbers
    // and makes it less likely that two runs collide.
    const int number = 7000 + static_cast<int>(getpid() % 1000);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t listener = ListenAsX(number, c.otherUser ? 54321 : getuid(), ready);
    char byte = 0;
    // Blocks until the child's ready byte arrives.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const std::string display = ":" + std::to_string(number);
    setenv("DISPLAY", display.c_str(), 1);
    // Clearing the Wayland variables leaves only the X display set for the probe.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("WAYLAND_SOCKET");
    const DisplayProbe probe = ProbeDisplays();
    // The listener is killed and reaped before the result is checked, so a failed expectation
    // leaves no child behind.
    kill(listener, SIGKILL);
    waitpid(listener, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    unsetenv("DISPLAY");
    EXPECT_EQ(probe.x, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Peers, DisplayProbeListener,
                         ::testing::Values(Case{"OwnServer", false, DisplayState::Answers},
                                           Case{"AnotherUsersListener", true, DisplayState::Dead}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
