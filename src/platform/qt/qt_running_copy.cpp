// One copy per user. The running copy listens on a local socket in a folder that belongs to the
// user alone (the runtime folder, or one named with the user's id in the temporary folder; its
// owner and mode are checked), named from the window class and title. A new copy asks it which
// of its windows is in front, then has it run a command or come forward. Both ends check that
// the other is the same user; with no safe folder, each copy runs alone.
// Plain sockets watched by the event loop: the whole network library would cost every start
// more than this channel is worth.

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/dialog.h"
#include "platform/qt/qt_window_system.h"
#include "platform/ui_text.h"

namespace lumenta {
namespace {

// Long enough to outwait the peers the running copy drops for saying nothing, short enough that
// a copy that is stopped or hangs is soon said to be one.
constexpr int kConnectMs = 5000;
constexpr int kFrontMs = 5000;
constexpr int kAnswerMs = 30000;
// How long a copy that is ending may hold the channel's lock while it saves.
constexpr int kEndingLockMs = 1000;
// A copy that hangs up unanswered is ending: this many times, the start waits for it and looks again.
constexpr int kEndingRetries = 3;
// A peer that has not sent a whole request this long after connecting or its last answer is
// dropped, so that silent peers cannot hold the copy's descriptors.
constexpr int kSilentPeerMs = 3000;
// After running out of descriptors, the listener rests this long before accepting again.
constexpr int kListenerPauseMs = 500;
// Peers may hold at most this share of the reader's descriptors; the rest stay for its own
// files (the settings it saves, fonts, pictures), however many strangers knock.
constexpr rlim_t kPeerShareDivisor = 2;
constexpr std::size_t kPeerRoomWithoutLimit = 4096;
// A request is a short line; a peer sending more than this without one is not one of us.
constexpr qsizetype kLongestRequest = 256;

using Clock = std::chrono::steady_clock;

// How many peers the channel holds at once.
std::size_t PeerRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kPeerRoomWithoutLimit;
    return static_cast<std::size_t>(std::max<rlim_t>(1, limit.rlim_cur / kPeerShareDivisor));
}

// A real folder (not a link) that belongs to this user and that nobody else may enter.
bool PrivateFolder(const std::string& folder) {
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

// The channel's name within its folder: "lumenta-" and eight hex digits.
constexpr std::size_t kChannelNameLength = 24;

// Whether a socket of the channel's name in `folder` fits a socket address.
bool AddressFits(const std::string& folder) {
    return folder.size() + 1 + kChannelNameLength < sizeof(sockaddr_un{}.sun_path);
}

// A folder of this user's own (the user's id in its name) in a temporary folder; empty when it
// is not safe.
std::string OwnFolderIn(const std::string& tmp) {
    const std::string folder = tmp + "/lumenta-" + std::to_string(getuid());
    if (!AddressFits(folder)) return {};
    mkdir(folder.c_str(), 0700);
    return PrivateFolder(folder) ? folder : std::string();
}

// The folder for the channel: the runtime folder when it is safe, else a folder of this user's
// own in the temporary folder, or in /tmp when a deep runtime or temporary folder leaves no
// room for the socket's name; empty when none is safe.
std::string ChannelFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && runtime[0] == '/' && PrivateFolder(runtime) && AddressFits(runtime))
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    const std::string preferred = tmp && tmp[0] == '/' ? tmp : "/tmp";
    // A folder there that is not safe is not passed over for another: each copy runs alone then.
    if (AddressFits(preferred + "/lumenta-" + std::to_string(getuid()))) return OwnFolderIn(preferred);
    return OwnFolderIn("/tmp");
}

QString ChannelPath(std::string_view className, std::string_view title) {
    const std::string folder = ChannelFolder();
    if (folder.empty()) return {};
    // FNV-1a over class and title: a short name that is the same in every copy.
    std::uint32_t hash = 2166136261u;
    auto mix = [&](std::string_view text) {
        for (char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    };
    mix(className);
    mix("\x1f");
    mix(title);
    return QFile::decodeName(folder.c_str()) + QStringLiteral("/lumenta-%1.socket").arg(hash, 8, 16, QLatin1Char('0'));
}

// Whether the process at the other end of a connected socket runs as this user.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == getuid();
}

bool ChannelAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// A socket descriptor that closes with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on `fd` until `deadline`; false when the time ran out or the socket failed.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd watched{fd, events, 0};
        const int ready = poll(&watched, 1, MillisecondsLeft(deadline));
        if (ready > 0) return (watched.revents & (events | POLLHUP)) != 0;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Busy: someone listens but takes no call in time.
enum class Reached { Copy, NoCopy, Busy, Failed, Stranger };

// Connects to the channel; "no copy" only when nobody listens there at all.
Reached Connect(const QString& path, int& connected) {
    sockaddr_un address{};
    if (!ChannelAddress(path, address)) return Reached::Failed;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kConnectMs);
    for (;;) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return Reached::Failed;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (!SameUser(fd)) {
                close(fd);
                return Reached::Stranger;
            }
            connected = fd;
            return Reached::Copy;
        }
        const int error = errno;
        close(fd);
        if (error == ENOENT || error == ECONNREFUSED) return Reached::NoCopy;
        if (error != EAGAIN) return Reached::Failed;
        // A full backlog: the copy is there but busy.
        if (MillisecondsLeft(deadline) == 0) return Reached::Busy;
        poll(nullptr, 0, 10);
    }
}

bool SendAll(int fd, const QByteArray& bytes, Clock::time_point deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            send(fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!WaitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The answer, or empty; `hungUp` tells a copy that closed the call from one that said nothing.
QByteArray Ask(int fd, const QByteArray& request, int answerMs = kAnswerMs, bool* hungUp = nullptr) {
    if (!SendAll(fd, request + '\n', Clock::now() + std::chrono::milliseconds(kConnectMs))) {
        if (hungUp) *hungUp = true;
        return {};
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(answerMs);
    QByteArray answer;
    for (;;) {
        const qsizetype end = answer.indexOf('\n');
        if (end >= 0) return answer.left(end).trimmed();
        if (answer.size() > kLongestRequest) return {};
        char bytes[64];
        const ssize_t n = recv(fd, bytes, sizeof bytes, 0);
        if (n > 0) {
            answer.append(bytes, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!WaitFor(fd, POLLIN, deadline)) return {};
        } else {
            if (hungUp) *hungUp = true;
            return {};
        }
    }
}

CopyFront FrontOf(const QByteArray& answer) {
    if (answer == "WINDOW") return CopyFront::TheWindow;
    if (answer == "OWNED") return CopyFront::OwnedWindow;
    return CopyFront::Elsewhere;
}

// A copy found on the channel, with what it said was in front when it was found.
class QtRunningCopy : public RunningCopy {
public:
    QtRunningCopy(int fd, CopyFront front) : socket_(fd), front_(front) {}

    CopyFront Front() override { return front_; }
    bool SendCommandAndWait(std::uint16_t id) override {
        return Ask(socket_.get(), "COMMAND " + QByteArray::number(id)) == "DONE";
    }
    void BringForward() override { Ask(socket_.get(), "RAISE"); }

private:
    Descriptor socket_;
    CopyFront front_;
};

// Said once, on standard error and, where someone can see it, in a box.
std::unique_ptr<RunningCopy> NotAnswering(std::string_view title) {
    const std::string text = Shown(Ui("RunningCopy",
                                      "Another copy of the reader is running but does not answer. End it or wait "
                                      "for it, then start the reader again."));
    std::fprintf(stderr, "lumenta: %s\n", text.c_str());
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        ShowMessageBox(nullptr, text, title, MessageButtons::Ok, MessageIcon::Exclamation);
    return std::make_unique<QtRunningCopy>(-1, CopyFront::NotAnswering);
}

// Held from the moment a copy stops answering until it ends, so that a copy started meanwhile
// waits for its save instead of reading the settings it is replacing.
// The lock an ending run holds until the process ends. A later run in this same process comes
// after that save, and lets it go before it looks for other copies: the lock is not taken twice
// by one process, so keeping it would only make the new run wait out the lock's time.
std::unique_ptr<QLockFile>& EndingHold() {
    static std::unique_ptr<QLockFile> held;
    return held;
}

void HoldChannelWhileEnding(const QString& path) {
    EndingHold() = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    EndingHold()->setStaleLockTime(10000);
    EndingHold()->tryLock(kEndingLockMs);
}

}  // namespace

// Answers the copies started later, on behalf of this copy's window.
class QtRunningCopyServer {
public:
    QtRunningCopyServer(QtWindowSystem& system, int fd, QString path, std::string className)
        : system_(system),
          listener_(fd),
          path_(std::move(path)),
          className_(std::move(className)),
          notifier_(fd, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Accept(); });
        pause_.setSingleShot(true);
        QObject::connect(&pause_, &QTimer::timeout, [this] { notifier_.setEnabled(true); });
    }
    ~QtRunningCopyServer() {
        if (!path_.isEmpty()) QFile::remove(path_);
    }

    const QString& Path() const { return path_; }

    // A command of a peer is being run (a screen may be up in a nested loop).
    bool Answering() const { return answering_ > 0; }

    // Stops listening and lets every peer go but those being answered; the server then ends
    // itself once the last answer is sent.
    void Retire() {
        retired_ = true;
        notifier_.setEnabled(false);
        pause_.stop();
        close(listener_.release());
        QFile::remove(path_);
        path_.clear();
        peers_.remove_if([](const Peer& peer) { return !peer.busy; });
        for (Peer& peer : peers_) {
            peer.notifier.setEnabled(false);
            peer.silence.stop();
        }
    }

private:
    struct Peer {
        explicit Peer(int fd) : socket(fd), notifier(fd, QSocketNotifier::Read) { silence.setSingleShot(true); }
        Descriptor socket;
        QSocketNotifier notifier;
        QTimer silence;
        QByteArray pending;
        bool busy = false;  // a request of it is being answered
        bool going = false;
    };

    void Accept() {
        for (;;) {
            if (peers_.size() >= peerRoom_) {
                // Full: the listener rests until a peer leaves.
                notifier_.setEnabled(false);
                return;
            }
            const int fd = accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                if (errno == EINTR) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    // Out of descriptors: rest instead of being woken for the same peer at once.
                    notifier_.setEnabled(false);
                    pause_.start(kListenerPauseMs);
                }
                return;
            }
            // Only this user's own copies are answered.
            if (!SameUser(fd)) {
                close(fd);
                continue;
            }
            Peer& peer = peers_.emplace_back(fd);
            QObject::connect(&peer.notifier, &QSocketNotifier::activated, [this, &peer] { Read(peer); });
            QObject::connect(&peer.silence, &QTimer::timeout, [this, &peer] {
                if (!peer.busy) Drop(peer);
            });
            peer.silence.start(kSilentPeerMs);
        }
    }

    void Read(Peer& peer) {
        // A command may run a nested loop: this peer is not read again until it is answered.
        peer.notifier.setEnabled(false);
        bool open = true;
        for (;;) {
            char bytes[256];
            const ssize_t n = recv(peer.socket.get(), bytes, sizeof bytes, 0);
            if (n > 0) {
                peer.pending.append(bytes, n);
                if (peer.pending.size() > kLongestRequest && peer.pending.indexOf('\n') < 0) break;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            open = n < 0 && errno == EAGAIN;
            break;
        }
        qsizetype end;
        peer.busy = true;
        ++answering_;
        while (open && !retired_ && (end = peer.pending.indexOf('\n')) >= 0) {
            const QByteArray request = peer.pending.left(end).trimmed();
            peer.pending.remove(0, end + 1);
            const QByteArray answer = Answer(request) + '\n';
            open = send(peer.socket.get(), answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL) ==
                   answer.size();
            if (!retired_) peer.silence.start(kSilentPeerMs);
        }
        peer.busy = false;
        --answering_;
        if (retired_) {
            // The run ended while this peer was answered: the last answer ends the server.
            if (answering_ == 0) delete this;
            return;
        }
        if (open && peer.pending.size() <= kLongestRequest) {
            peer.notifier.setEnabled(true);
            return;
        }
        // Gone, or not speaking our language.
        Drop(peer);
    }

    // The peer goes once the signal that led here is over. The server's own notifier as
    // context: a server gone first takes the call with it.
    void Drop(Peer& peer) {
        if (peer.going) return;
        peer.going = true;
        peer.notifier.setEnabled(false);
        peer.silence.stop();
        QTimer::singleShot(0, &notifier_, [this, gone = &peer] {
            peers_.remove_if([gone](const Peer& p) { return &p == gone; });
            if (retired_) return;
            // A descriptor came free: a resting listener need not wait out its pause.
            if (!notifier_.isEnabled() && peers_.size() < peerRoom_) {
                pause_.stop();
                notifier_.setEnabled(true);
            }
        });
    }

    // The reader's main window. Its title says which lesson it shows, so the class alone finds it.
    WindowHandle MainWindow() const {
        for (const auto& [id, record] : system_.records()) {
            if (!record->destroyed && record->kind == WindowKind::TopLevel && record->className == className_ &&
                !record->owner)
                return HandleOf(record.get());
        }
        return nullptr;
    }

    QByteArray Answer(const QByteArray& request) {
        WindowHandle window = MainWindow();
        if (request == "FRONT") {
            // Any window of this program in front counts, the message boxes and dialogs that
            // the window system does not list among its windows included.
            switch (system_.ProgramFront(window)) {
            case CopyFront::TheWindow:
                return "WINDOW";
            case CopyFront::OwnedWindow:
                return "OWNED";
            case CopyFront::Elsewhere:
            case CopyFront::NotAnswering:
                return "ELSEWHERE";
            }
            return "ELSEWHERE";
        }
        if (request.startsWith("COMMAND ")) {
            bool ok = false;
            const uint id = request.mid(8).toUInt(&ok);
            if (ok && id <= 0xFFFF && window)
                system_.windows().SendWindowMessage(window, CommandMessage(static_cast<std::uint16_t>(id)));
            return "DONE";
        }
        if (request == "RAISE") {
            if (window) system_.BringProgramForward(window);
            return "DONE";
        }
        return "UNKNOWN";
    }

    QtWindowSystem& system_;
    Descriptor listener_;
    QString path_;
    std::string className_;
    QSocketNotifier notifier_;
    QTimer pause_;
    const std::size_t peerRoom_ = PeerRoom();
    std::list<Peer> peers_;  // a list: each peer's notifier keeps its address
    int answering_ = 0;      // requests being answered, nested ones counted
    bool retired_ = false;
};

namespace {

class QtRunningCopies final : public RunningCopies {
public:
    explicit QtRunningCopies(QtWindowSystem& system) : system_(system) {}
    std::unique_ptr<RunningCopy> FindRunningCopy(std::string_view className, std::string_view title) override;
    void CloseRunningCopyChannel() override;

private:
    QtWindowSystem& system_;
    std::unique_ptr<QtRunningCopyServer> server_;
};

}  // namespace

std::unique_ptr<RunningCopy> QtRunningCopies::FindRunningCopy(std::string_view className, std::string_view title) {
    const QString path = ChannelPath(className, title);
    // No folder that is this user's alone: run alone rather than trust a shared one.
    if (path.isEmpty()) return nullptr;
    EndingHold().reset();
    std::optional<QLockFile> lock;
    for (int attempt = 0;; ++attempt) {
        // Between "no one answers" and "listening" a second copy must not slip in: a second
        // listen on the same name would quietly take the name over. A copy that is ending holds
        // the lock until its settings are saved.
        lock.emplace(path + QStringLiteral(".lock"));
        lock->setStaleLockTime(10000);
        lock->tryLock(5000);

        int connected = -1;
        const Reached reached = Connect(path, connected);
        if (reached == Reached::Copy) {
            Descriptor call(connected);
            lock.reset();
            bool hungUp = false;
            const QByteArray answer = Ask(call.get(), "FRONT", kFrontMs, &hungUp);
            if (!answer.isEmpty()) return std::make_unique<QtRunningCopy>(call.release(), FrontOf(answer));
            if (hungUp && attempt < kEndingRetries) continue;
            return NotAnswering(title);
        }
        // Someone is there who takes no call: never a second copy beside it.
        if (reached == Reached::Busy) return NotAnswering(title);
        // Another user there is not trusted: this copy runs alone.
        if (reached != Reached::NoCopy || server_) return nullptr;
        break;
    }

    sockaddr_un address{};
    ChannelAddress(path, address);
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listener.get() < 0) return nullptr;
    unlink(address.sun_path);  // left behind by a copy that did not end in order
    if (bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return nullptr;
    // The folder is the user's own already; the socket says so too.
    if (chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || listen(listener.get(), 16) != 0) {
        unlink(address.sun_path);
        return nullptr;
    }
    server_ = std::make_unique<QtRunningCopyServer>(system_, listener.release(), path, std::string(className));
    return nullptr;
}

void QtRunningCopies::CloseRunningCopyChannel() {
    if (!server_) return;
    HoldChannelWhileEnding(server_->Path());
    // A peer's command may still be running below this call (the run ended while a screen it
    // asked for was up): that server goes once it has answered.
    if (server_ && server_->Answering()) {
        server_.release()->Retire();
        return;
    }
    server_.reset();
}

std::unique_ptr<RunningCopies> MakeQtRunningCopies(QtWindowSystem& system) {
    return std::make_unique<QtRunningCopies>(system);
}

}  // namespace lumenta
