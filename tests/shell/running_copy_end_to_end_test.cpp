// The channel between running copies, tried as a careless and as a hostile user would: no
// runtime folder, folders and sockets prepared by someone else, and crowds of silent clients.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/temp_config_home.h"
#include "support/program_process.h"

namespace lumenta {
namespace {

using namespace std::chrono_literals;
using testing::ReadFile;
using testing::WriteFile;
using Program = testing::ProgramProcess;

constexpr const char* kDate = "2004-12-25";
constexpr uid_t kStranger = 54321;

// The channel's name in its folder, as the copies work it out from class and title.
std::string ChannelName() {
    const std::string title = "Lumenta - 5765 (yid)";
    std::uint32_t hash = 2166136261u;
    for (char c : title + "\x1f" + title) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    char name[32];
    std::snprintf(name, sizeof name, "lumenta-%08x.socket", hash);
    return name;
}

sockaddr_un Address(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

class Channel : public ::testing::Test {
protected:
    void SetUp() override {
        tmp = home.root() / "tmp";
        std::filesystem::create_directories(tmp);
    }
    // Runs with no runtime folder: the temporary folder is the only place left.
    std::unique_ptr<Program> Start(std::vector<std::string> arguments, const std::string& name,
                                   std::vector<std::string> extra = {}) {
        const std::filesystem::path config = home.root() / "cfg";
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config.string(), "TMPDIR=" + tmp.string(),
                                                "QT_QPA_PLATFORM=offscreen", "HOME=" + config.string()};
        environment.insert(environment.end(), extra.begin(), extra.end());
        return std::make_unique<Program>(LUMENTA_PROGRAM, std::move(arguments), std::move(environment),
                                         home.root() / (name + ".out"));
    }
    std::filesystem::path Settings() const { return home.root() / "cfg" / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    std::string Output(const std::string& name) const { return ReadFile(home.root() / (name + ".out")); }
    bool WaitFor(const std::filesystem::path& path) {
        for (int i = 0; i < 1000; ++i) {
            if (std::filesystem::exists(path)) {
                std::this_thread::sleep_for(300ms);
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    bool WaitUntilSettingsWritten() { return WaitFor(Settings()); }

    testing::TempConfigHome home;
    std::filesystem::path tmp;
};

TEST_F(Channel, WithoutARuntimeFolderTheCopiesMeetInAFolderOfTheUsersOwn) {
    auto first = Start({"--date", kDate}, "first");
    const std::filesystem::path folder = tmp / ("lumenta-" + std::to_string(getuid()));
    ASSERT_TRUE(WaitFor(folder / ChannelName())) << Output("first");
    struct stat info;
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    auto second = Start({"--date", kDate}, "second");
    EXPECT_EQ(second->Wait(), 0) << Output("second");
    EXPECT_FALSE(first->Wait(200ms).has_value()) << "the first copy goes on";
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0);
}

struct PreparedCase {
    const char* name;
    uid_t owner;
    mode_t mode;
    bool link;  // the folder's name is a link to a folder of the user's
};
void PrintTo(const PreparedCase& c, std::ostream* out) { *out << c.name; }

class PreparedFolders : public Channel, public ::testing::WithParamInterface<PreparedCase> {};

// A folder someone else prepared at the channel's place is not trusted: each copy runs alone,
// and nothing is put into that folder.
TEST_P(PreparedFolders, AreNotTrustedAndEachCopyRunsAlone) {
    const PreparedCase& c = GetParam();
    if (c.owner != getuid() && geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder away";
    const std::filesystem::path folder = tmp / ("lumenta-" + std::to_string(getuid()));
    const std::filesystem::path real = c.link ? tmp / "elsewhere" : folder;
    std::filesystem::create_directory(real);
    chmod(real.c_str(), c.mode);
    ASSERT_EQ(chown(real.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
    if (c.link) std::filesystem::create_directory_symlink(real, folder);
    // The runtime folder Qt would have fallen back to, prepared the same way.
    std::filesystem::create_directory(tmp / "runtime-root");
    ASSERT_EQ(chown((tmp / "runtime-root").c_str(), kStranger, static_cast<gid_t>(-1)), 0);

    auto first = Start({"--date", kDate}, "first");
    ASSERT_TRUE(WaitUntilSettingsWritten()) << Output("first");
    auto second = Start({"--date", kDate}, "second");
    EXPECT_FALSE(second->Wait(1500ms).has_value()) << "with no safe place, the second runs alone\n" << Output("second");
    EXPECT_FALSE(first->Wait(10ms).has_value()) << Output("first");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp))
        EXPECT_NE(entry.path().extension(), ".socket") << entry.path();
    second->Signal(SIGTERM);
    first->Signal(SIGTERM);
    EXPECT_EQ(second->Wait(), 0);
    EXPECT_EQ(first->Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreparedFolders,
                         ::testing::Values(PreparedCase{"OwnedByAnother", kStranger, 0700, false},
                                           PreparedCase{"OpenToOthers", getuid(), 0777, false},
                                           PreparedCase{"ALink", getuid(), 0700, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another user listening on the channel's name hears nothing; the reader runs alone.
TEST_F(Channel, AListenerOfAnotherUserIsNotTalkedTo) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can listen as another user here";
    const std::filesystem::path runtime = home.root() / "runtime";
    std::filesystem::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    const std::filesystem::path socketPath = runtime / ChannelName();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t stranger = fork();
    if (stranger == 0) {
        // Bound as the folder's owner, listening as somebody else: the credentials a client
        // sees are those of the listen.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = Address(socketPath);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) _exit(2);
        if (setgid(kStranger) != 0 || setuid(kStranger) != 0 || listen(fd, 8) != 0) _exit(3);
        (void)!write(ready[1], "x", 1);
        std::size_t heard = 0;
        for (;;) {
            const int peer = accept(fd, nullptr, nullptr);
            if (peer < 0) break;
            timeval wait{1, 0};
            setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char buffer[64];
            const ssize_t n = recv(peer, buffer, sizeof buffer, 0);
            if (n > 0) heard += static_cast<std::size_t>(n);
            close(peer);
            if (heard > 0) _exit(10);
        }
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the stranger could not listen";
    close(ready[0]);

    auto first = Start({"--date", kDate}, "first", {"XDG_RUNTIME_DIR=" + runtime.string()});
    ASSERT_TRUE(WaitUntilSettingsWritten()) << Output("first");
    EXPECT_FALSE(first->Wait(1000ms).has_value()) << "the reader runs alone\n" << Output("first");
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << Output("first");
    kill(stranger, SIGKILL);
    int status = 0;
    waitpid(stranger, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 10) << "the stranger heard a request";
}

// A client of the channel: connected, its requests sent, answers read with a time limit.
class Client {
public:
    explicit Client(const std::filesystem::path& socketPath) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        const sockaddr_un address = Address(socketPath);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        timeval wait{20, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Client() { close(fd_); }
    bool connected() const { return connected_; }
    void Send(const std::string& request) { (void)!send(fd_, request.data(), request.size(), MSG_NOSIGNAL); }
    std::string Receive() {
        char buffer[64];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

private:
    int fd_;
    bool connected_ = false;
};

struct EndWhileAScreenIsUpCase {
    const char* name;
    bool byExitCommand;  // else SIGTERM
};
void PrintTo(const EndWhileAScreenIsUpCase& c, std::ostream* out) { *out << c.name; }

class EndWhileAScreenIsUp : public Channel, public ::testing::WithParamInterface<EndWhileAScreenIsUpCase> {};

// A client asked for a screen, and the run ends while it is up: the settings are saved, the
// client gets its answer, and the copy ends in order.
TEST_P(EndWhileAScreenIsUp, TheChannelOutlivesTheAnswer) {
    const std::filesystem::path runtime = home.root() / "runtime";
    std::filesystem::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    auto first = Start({"--date", kDate}, "first", {"XDG_RUNTIME_DIR=" + runtime.string()});
    ASSERT_TRUE(WaitFor(runtime / ChannelName())) << Output("first");
    Client asking(runtime / ChannelName());
    ASSERT_TRUE(asking.connected());
    asking.Send("COMMAND 40004\n");  // the About box
    std::this_thread::sleep_for(700ms);
    if (GetParam().byExitCommand) {
        Client ending(runtime / ChannelName());
        ASSERT_TRUE(ending.connected());
        ending.Send("COMMAND 40005\n");
        const std::optional<int> code = first->Wait(20s);
        ASSERT_TRUE(code.has_value()) << Output("first");
        EXPECT_EQ(*code, 0) << Output("first");
    } else {
        first->Signal(SIGTERM);
        const std::optional<int> code = first->Wait(20s);
        ASSERT_TRUE(code.has_value()) << Output("first");
        EXPECT_EQ(*code, 0) << Output("first");
    }
    EXPECT_EQ(asking.Receive(), "DONE\n");
    EXPECT_NE(ReadFile(Settings()).find("\"Flags\""), std::string::npos) << Output("first");
    EXPECT_FALSE(std::filesystem::exists(runtime / ChannelName()));
}

INSTANTIATE_TEST_SUITE_P(Cases, EndWhileAScreenIsUp,
                         ::testing::Values(EndWhileAScreenIsUpCase{"BySignal", false},
                                           EndWhileAScreenIsUpCase{"ByExitCommand", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FrozenCase {
    const char* name;
    bool fullQueue;  // its queue of callers filled as well
};
void PrintTo(const FrozenCase& c, std::ostream* out) { *out << c.name; }

class FrozenFirstCopy : public Channel, public ::testing::WithParamInterface<FrozenCase> {};

// The first copy is stopped: a second start soon says so and ends, and never runs beside it.
TEST_P(FrozenFirstCopy, ASecondStartSaysSoAndEnds) {
    const std::filesystem::path runtime = home.root() / "runtime";
    std::filesystem::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    const std::vector<std::string> extra = {"XDG_RUNTIME_DIR=" + runtime.string()};
    auto first = Start({"--date", kDate}, "first", extra);
    ASSERT_TRUE(WaitFor(runtime / ChannelName())) << Output("first");
    first->Signal(SIGSTOP);
    std::vector<int> queue;
    if (GetParam().fullQueue) {
        const sockaddr_un address = Address(runtime / ChannelName());
        while (queue.size() < 512) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                close(fd);
                break;
            }
            queue.push_back(fd);
        }
    }
    const auto began = std::chrono::steady_clock::now();
    auto second = Start({"--date", kDate}, "second", extra);
    const auto code = second->Wait(15s);
    const auto waited = std::chrono::steady_clock::now() - began;
    first->Signal(SIGCONT);
    ASSERT_TRUE(code.has_value()) << "the second start still waits, or runs beside the first\n" << Output("second");
    EXPECT_NE(*code, 0);
    EXPECT_LT(waited, 10s);
    EXPECT_NE(Output("second").find("running but does not answer"), std::string::npos) << Output("second");
    for (int fd : queue) close(fd);
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << Output("first");
}

INSTANTIATE_TEST_SUITE_P(Cases, FrozenFirstCopy,
                         ::testing::Values(FrozenCase{"Stopped", false}, FrozenCase{"StoppedWithItsQueueFull", true}),
                         [](const auto& info) { return std::string(info.param.name); });

std::string LessonLine(const std::string& settings) {
    const std::size_t at = settings.find("\"Lesson\"=");
    return at == std::string::npos ? std::string() : settings.substr(at, settings.find('\n', at) - at);
}

// A copy started while the last one is ending (its channel closed, its save not yet done)
// reads what that one saved, and so does not later write the older settings over it.
TEST_F(Channel, ACopyStartedWhileTheLastOneEndsReadsItsSave) {
    const std::filesystem::path runtime = home.root() / "runtime";
    std::filesystem::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    const std::vector<std::string> extra = {"XDG_RUNTIME_DIR=" + runtime.string()};
    const std::filesystem::path channel = runtime / ChannelName();
    // A large file makes the save, and the gap before it, long.
    std::string ballast = "\"Ballast\"=hex:00";
    for (int i = 0; i < 250000; ++i) ballast += ",5a";
    WriteFile(Settings(), ballast + "\n");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto first = Start({"--date", kDate}, "first", extra);
        ASSERT_TRUE(WaitFor(channel)) << Output("first");
        {
            Client next(channel);
            next.Send("COMMAND 109\n");  // the next lesson: a change only this run knows
            ASSERT_EQ(next.Receive(), "DONE\n");
        }
        first->Signal(SIGTERM);
        for (int i = 0; i < 10000 && std::filesystem::exists(channel); ++i) std::this_thread::sleep_for(100us);
        first->Signal(SIGSTOP);  // caught ending, its save not yet done
        auto second = Start({"--date", kDate}, "second", extra);
        std::this_thread::sleep_for(1s);
        first->Signal(SIGCONT);
        ASSERT_EQ(first->Wait(), 0) << Output("first");
        const std::string saved = LessonLine(ReadFile(Settings()));
        ASSERT_FALSE(saved.empty());
        ASSERT_TRUE(WaitFor(channel)) << Output("second");
        second->Signal(SIGTERM);
        ASSERT_EQ(second->Wait(), 0) << Output("second");
        EXPECT_EQ(LessonLine(ReadFile(Settings())), saved) << "the second copy saved what it read before";
    }
}

// A runtime folder too deep for a socket's name: the copies meet in a folder of the user's own
// in the temporary folder instead of each running alone.
TEST_F(Channel, ARuntimeFolderTooDeepForTheSocketStillGivesOneCopy) {
    std::filesystem::path runtime = home.root();
    while (runtime.string().size() < 120) runtime /= "a-folder-deep-down";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    const std::vector<std::string> extra = {"XDG_RUNTIME_DIR=" + runtime.string()};
    auto first = Start({"--date", kDate}, "first", extra);
    const std::filesystem::path folder = tmp / ("lumenta-" + std::to_string(getuid()));
    ASSERT_TRUE(WaitFor(folder / ChannelName())) << Output("first");
    auto second = Start({"--date", kDate}, "second", extra);
    EXPECT_EQ(second->Wait(), 0) << Output("second");
    EXPECT_FALSE(first->Wait(200ms).has_value()) << "the first copy goes on";
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0);
}

// Seconds of CPU time the process has used.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoul(field);
        if (i == 15) system = std::stoul(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Descriptors the process holds open.
std::size_t OpenDescriptors(pid_t pid) {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end;
         !error && it != end; it.increment(error))
        ++count;
    return count;
}

// More silent clients than the reader has descriptors: it neither spins nor stops answering,
// keeps half its descriptors for its own files, and its save at the end still happens.
TEST_F(Channel, ACrowdOfSilentClientsIsDroppedAndTheSaveStillHappens) {
    const std::filesystem::path runtime = home.root() / "runtime";
    std::filesystem::create_directory(runtime);
    chmod(runtime.c_str(), 0700);
    const std::vector<std::string> extra = {"XDG_RUNTIME_DIR=" + runtime.string()};
    // The reader gets the usual 1024 descriptors; this test then takes more for its crowd.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    auto first = Start({"--date", kDate}, "first", extra);
    setrlimit(RLIMIT_NOFILE, &saved);
    if (saved.rlim_cur < 2200) GTEST_SKIP() << "too few descriptors for the crowd";
    ASSERT_TRUE(WaitFor(runtime / ChannelName())) << Output("first");

    const sockaddr_un address = Address(runtime / ChannelName());
    std::vector<int> crowd;
    std::size_t mostOpen = 0;  // by the reader, whenever its channel had no room for one more
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (crowd.size() < 1100 && std::chrono::steady_clock::now() < until) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            crowd.push_back(fd);
        } else {
            close(fd);
            mostOpen = std::max(mostOpen, OpenDescriptors(first->pid()));
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_GE(crowd.size(), 1032u);
    EXPECT_LT(mostOpen, 1024u * 3 / 4) << "the crowd took the reader's descriptors";
    const double before = CpuSeconds(first->pid());
    std::this_thread::sleep_for(2s);
    EXPECT_LT(CpuSeconds(first->pid()) - before, 1.0) << "the reader spins";

    auto second = Start({"--date", kDate}, "second", extra);
    const auto code = second->Wait(30s);
    ASSERT_TRUE(code.has_value()) << "the second start never defers\n" << Output("second");
    EXPECT_EQ(*code, 0) << Output("second");
    EXPECT_FALSE(first->Wait(10ms).has_value());

    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << Output("first");
    EXPECT_NE(ReadFile(Settings()).find("\"Flags\"=dword:d1140040"), std::string::npos) << Output("first");
    for (int fd : crowd) close(fd);
}

}  // namespace
}  // namespace lumenta
