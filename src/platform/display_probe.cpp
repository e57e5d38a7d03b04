#include "platform/display_probe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace lumenta {
namespace {

constexpr int kRemoteWaitMs = 1500;

// Whether the listener at the other end runs as this user or as the system: a display's name
// lives in a folder (or the abstract namespace) that every user shares, so anyone could put a
// listener there before the real server does.
bool TrustedPeer(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && (peer.uid == 0 || peer.uid == getuid());
}

bool ConnectUnix(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && TrustedPeer(fd);
    close(fd);
    return connected;
}

bool ConnectTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    for (addrinfo* a = found; a && !connected; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            connected = true;
        } else if (errno == EINPROGRESS) {
            pollfd watched{fd, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            connected = poll(&watched, 1, kRemoteWaitMs) == 1 &&
                        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return connected;
}

// "[host]:number[.screen]", the host "unix" or none meaning this machine.
DisplayState ProbeX(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos || name.find('/') != std::string::npos) return DisplayState::Answers;
    std::string_view number = std::string_view(name).substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string_view::npos)
        return DisplayState::Answers;
    const std::string host = name.substr(0, colon);
    if (host.empty() || host == "unix") {
        // The X server's own rendezvous, the one every X client dials: only connected to, never
        // made or written, and a listener that is neither root nor this user is no display of ours.
        const std::string path = "/tmp/.X11-unix/X" + std::string(number);
        return ConnectUnix(path, true) || ConnectUnix(path, false) ? DisplayState::Answers : DisplayState::Dead;
    }
    if (host.ends_with(':')) return DisplayState::Answers;  // DECnet: not ours to judge
    return ConnectTcp(host, 6000 + std::atoi(std::string(number).c_str())) ? DisplayState::Answers : DisplayState::Dead;
}

DisplayState ProbeWayland(const std::string& name) {
    if (name.front() == '/') return ConnectUnix(name, false) ? DisplayState::Answers : DisplayState::Dead;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return DisplayState::Dead;
    return ConnectUnix(std::string(runtime) + "/" + name, false) ? DisplayState::Answers : DisplayState::Dead;
}

}  // namespace

DisplayProbe ProbeDisplays() {
    DisplayProbe probe;
    if (const char* x = std::getenv("DISPLAY"); x && x[0]) {
        probe.xName = x;
        probe.x = ProbeX(probe.xName);
    }
    if (const char* socket = std::getenv("WAYLAND_SOCKET"); socket && socket[0]) {
        probe.wayland = DisplayState::Answers;  // a connection handed over already
    } else if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && wayland[0]) {
        probe.waylandName = wayland;
        probe.wayland = ProbeWayland(probe.waylandName);
    }
    return probe;
}

std::string DisplayAbsence(const DisplayProbe& probe) {
    if (probe.x == DisplayState::Answers || probe.wayland == DisplayState::Answers) return {};
    if (probe.x == DisplayState::Unset && probe.wayland == DisplayState::Unset)
        return "DISPLAY and WAYLAND_DISPLAY are not set";
    std::string why;
    if (probe.x == DisplayState::Dead) why = "the display " + probe.xName + " does not answer";
    if (probe.wayland == DisplayState::Dead)
        why += (why.empty() ? "the Wayland display " : " and the Wayland display ") + probe.waylandName +
               " does not answer";
    return why;
}

}  // namespace lumenta
