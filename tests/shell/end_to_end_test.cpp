// The real program, started as its own processes with a private settings folder and date.

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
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

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Every copy makes its channel socket in this folder, so it must exist before the first
        // Start. Only the owner gets access, as the XDG base directory rules ask of
        // XDG_RUNTIME_DIR.
        runtime = home.root() / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    }
    // XDG_CONFIG_HOME and HOME both point at cfg, so the settings file of every copy lands under
    // this test's own root. QT_QPA_PLATFORM=offscreen lets the Qt program run with no display.
    // Each copy's output goes to <name>.out, where Output(name) reads it. Two copies alive at once
    // need different names, or they write into one file.
    std::unique_ptr<Program> Start(std::vector<std::string> arguments, const std::string& name = "first") {
        const std::filesystem::path config = home.root() / "cfg";
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config.string(),
                                                "XDG_RUNTIME_DIR=" + runtime.string(), "QT_QPA_PLATFORM=offscreen",
                                                "HOME=" + config.string()};
        return std::make_unique<Program>(LUMENTA_PROGRAM, std::move(arguments), std::move(environment),
                                         home.root() / (name + ".out"));
    }
    // This is where the program is expected to keep its settings, under the cfg folder given as
    // XDG_CONFIG_HOME.
    std::filesystem::path Settings() const { return home.root() / "cfg" / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    std::string Output(const std::string& name) const { return ReadFile(home.root() / (name + ".out")); }
    // Up when it has written "Program Path" and listens for other copies.
    bool WaitUntilRunning() {
        // The loop polls up to 500 times at 10ms, about five seconds in all. It returns false if
        // the channel and the "Program Path" entry never appear together.
        for (int i = 0; i < 500; ++i) {
            if (testing::ChannelOpen(runtime) && ReadFile(Settings()).find("\"Program Path\"") != std::string::npos) {
                // Once both are seen, a further 300ms passes before the copy counts as up.
                std::this_thread::sleep_for(300ms);
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // A second start finds `first`, leaves it running and ends; then `first` ends in order.
    void ExpectASecondStartToDeferTo(Program& first) {
        // The second copy gets the same date as the first. It must exit by itself with code 0.
        auto second = Start({"--date", "2004-12-25"}, "second");
        EXPECT_EQ(second->Wait(), 0) << Output("second");
        // Wait(200ms) returns no value while the process is still alive after that time.
        EXPECT_FALSE(first.Wait(200ms).has_value()) << "the first copy goes on";
        // The first copy must end on SIGTERM with code 0, or the test fails.
        first.Signal(SIGTERM);
        EXPECT_EQ(first.Wait(), 0);
    }

    testing::TempConfigHome home;
    std::filesystem::path runtime;
};

// The name becomes the suffix of each instantiated test's name.
struct SignalCase {
    const char* name;
    int signal;
};

class EndToEndSignals : public EndToEnd, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EndToEndSignals, EndTheRunInOrderAndSaveTheSettings) {
    auto first = Start({"--date", "2004-12-25"});
    ASSERT_TRUE(first->started());
    ASSERT_TRUE(WaitUntilRunning()) << Output("first");
    std::string atStart = ReadFile(Settings());
    // Before the end, the file holds only what start-up wrote. So the Flags, FontAsciiBase and
    // Lesson checked below can only come from the save made on the signal.
    EXPECT_EQ(atStart.find("\"Flags\""), std::string::npos) << "nothing but the path is written before the end";
    first->Signal(GetParam().signal);
    EXPECT_EQ(first->Wait(), 0) << Output("first");
    std::string saved = ReadFile(Settings());
    // These are the values saved when no settings file existed. 5d0 hex is 1488. For Lesson, only
    // the key is checked, not its value.
    EXPECT_NE(saved.find("\"Flags\"=dword:d1140040\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"FontAsciiBase\"=dword:000005d0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Lesson\"=dword:"), std::string::npos) << saved;
}

// Each of SIGTERM, SIGINT and SIGHUP has to end the run with code 0 and save.
INSTANTIATE_TEST_SUITE_P(Cases, EndToEndSignals,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"HangUp", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndToEnd, SecondStartHandsTheRunningCopyTodayExitsAndWritesNothing) {
    // The user had chosen lesson 5; Today in the running copy replaces the choice by the date's lesson.
    // A face is stored, so no first-run font chooser stands in front of the running copy.
    WriteFile(Settings(), "\"Lesson\"=dword:5\n\"Flags\"=dword:d1140044\n\"FontName\"=\"DejaVu Sans\"\n");
    auto first = Start({"--date", "2004-12-25"});
    ASSERT_TRUE(WaitUntilRunning()) << Output("first");
    // The snapshot is taken after the first copy is up, so it already holds that copy's own write,
    // "Program Path" included.
    const std::string before = ReadFile(Settings());

    // The second copy passes /today on to the running copy, then ends.
    auto second = Start({"--date", "2004-12-25", "/today"}, "second");
    EXPECT_EQ(second->Wait(), 0) << Output("second");
    // An equal file shows the second copy wrote nothing; any save by it would have changed the
    // bytes.
    EXPECT_EQ(ReadFile(Settings()), before) << "the second copy writes nothing";
    EXPECT_FALSE(first->Wait(200ms).has_value()) << "the first copy goes on";

    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0);
    std::string saved = ReadFile(Settings());
    // The file written above had d1140044; the first copy saves d1140040 after Today, a difference
    // of 4 alone.
    EXPECT_NE(saved.find("\"Flags\"=dword:d1140040\n"), std::string::npos)
        << "the lesson is no longer the user's choice\n"
        << saved;
    // Lesson 5 is not saved back, because Today gave the running copy the date's lesson in its
    // place.
    EXPECT_EQ(saved.find("\"Lesson\"=dword:00000005\n"), std::string::npos) << saved;
}

TEST_F(EndToEnd, ACopyKilledOutrightLeavesNoStartBlocked) {
    auto killed = Start({"--date", "2004-12-25"}, "killed");
    ASSERT_TRUE(WaitUntilRunning()) << Output("killed");
    // SIGKILL gives the copy no chance to remove its socket. Wait only reaps the process; its
    // status is ignored.
    killed->Signal(SIGKILL);
    killed->Wait();

    // Its socket is still there, with nobody behind it: the next start takes the name over.
    auto first = Start({"--date", "2004-12-25"});
    ASSERT_TRUE(WaitUntilRunning()) << Output("first");
    // A copy still alive after 300ms did not give up on finding the stale socket.
    EXPECT_FALSE(first->Wait(300ms).has_value()) << Output("first");
    ExpectASecondStartToDeferTo(*first);
}

TEST_F(EndToEnd, AStrangerOnTheChannelGetsNoCommandAndStopsNobody) {
    auto first = Start({"--date", "2004-12-25"});
    ASSERT_TRUE(WaitUntilRunning()) << Output("first");
    std::filesystem::path channel;
    // The last .socket entry in the runtime folder is taken as the channel. If there is none,
    // channel stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(runtime))
        if (entry.path().extension() == ".socket") channel = entry.path();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL, hence the strict less-than that strcpy
    // relies on.
    ASSERT_LT(channel.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, channel.c_str());

    // talk opens a fresh connection for each message and sends every byte. It then reads until a
    // newline ends the answer, the peer closes, or the 5-second receive timeout passes. So ""
    // means the program closed the connection or stayed silent without answering.
    auto talk = [&](const std::string& bytes) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL keeps a peer that has already closed from raising SIGPIPE in the test
        // process. send then returns -1, and the expectation fails instead.
        EXPECT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        timeval wait{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string answer;
        char buffer[64];
        for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(n));
            if (answer.ends_with('\n')) break;
        }
        close(fd);
        return answer;
    };
    // The three messages: an unknown word is answered UNKNOWN, a command id of 70000 is answered
    // DONE, and 4096 bytes with no newline get no answer at all.
    EXPECT_EQ(talk("HELLO\n"), "UNKNOWN\n");
    EXPECT_EQ(talk("COMMAND 70000\n"), "DONE\n") << "an id out of range runs nothing";
    EXPECT_EQ(talk(std::string(4096, 'x')), "") << "a line that never ends is cut off";

    // After these three, the copy must still send a second start away and end in order.
    ExpectASecondStartToDeferTo(*first);
}

// One line that cannot be read costs that line only; the file as it was is kept aside, and the
// run says where.
TEST_F(EndToEnd, DamagedSettingsKeepWhatCanBeReadAndTheFileIsKeptAside) {
    // The lines end in CR alone, and one line starts with a control byte. The lines around that
    // bad line are expected back, rewritten with LF endings and Lesson padded to eight hex digits.
    const std::string damaged =
        "\"Lesson\"=dword:5\r\x01garbage\r\"Flags\"=dword:d1140044\r\"SearchString\"=hex:61,62,00\r";
    WriteFile(Settings(), damaged);
    auto first = Start({"--date", "2004-12-25"});
    ASSERT_TRUE(WaitUntilRunning()) << Output("first");
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 0) << Output("first");
    // The aside copy is the settings path plus ".damaged". It must hold the damaged bytes exactly
    // as written.
    const std::string aside = Settings().string() + ".damaged";
    EXPECT_EQ(ReadFile(aside), damaged);
    const std::string output = Output("first");
    EXPECT_NE(output.find(aside), std::string::npos) << output;
    // The first and last finds agree only if the path is printed exactly once.
    EXPECT_EQ(output.find(aside), output.rfind(aside)) << "said once\n" << output;
    const std::string saved = ReadFile(Settings());
    EXPECT_NE(saved.find("\"Lesson\"=dword:00000005\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Flags\"=dword:d1140044\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"SearchString\"=hex:61,62,00\n"), std::string::npos) << saved;
}

// The session's save cannot be written: it says so, and what the file held stays as it was.
TEST_F(EndToEnd, AFailedSaveAtTheEndIsSaid) {
    WriteFile(Settings(), "\"Lesson\"=dword:5\n\"Flags\"=dword:d1140044\n");
    auto first = Start({"--date", "2004-12-25"});
    ASSERT_TRUE(WaitUntilRunning()) << Output("first");
    // The settings folder is taken away and a plain file stands in its place.
    const std::filesystem::path folder = Settings().parent_path();
    const std::filesystem::path moved = home.root() / "moved";
    // The rename keeps the file the copy wrote at start-up under moved. A plain file now stands at
    // the folder's path, so any write of the settings under it has to fail.
    std::filesystem::rename(folder, moved);
    WriteFile(folder, "not a folder");
    first->Signal(SIGTERM);
    // A failed save still ends the run with code 0. The only sign of it is the message in the
    // output.
    EXPECT_EQ(first->Wait(), 0) << Output("first");
    EXPECT_NE(Output("first").find("could not be saved"), std::string::npos) << Output("first");
    // The file above was written with dword:5. The padded 00000005 is there because the copy
    // rewrote the file at start-up, and no later write reached it.
    EXPECT_NE(ReadFile(moved / Settings().filename()).find("\"Lesson\"=dword:00000005"), std::string::npos);
}

// code is the expected exit status, and output is a piece of text that has to appear in what the
// run printed.
struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    int code;
    std::string output;
};

class EndToEndOptions : public EndToEnd, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EndToEndOptions, AnswerWithoutStartingTheReader) {
    auto run = Start(GetParam().arguments, "options");
    EXPECT_EQ(run->Wait(), GetParam().code);
    EXPECT_NE(Output("options").find(GetParam().output), std::string::npos) << Output("options");
    // No settings file may appear, so the run stopped before writing any.
    EXPECT_FALSE(std::filesystem::exists(Settings()));
}

// 2005-02-30 is not a real day. It is rejected with status 2, the same as an unknown option, while
// help and version end with 0.
INSTANTIATE_TEST_SUITE_P(Cases, EndToEndOptions,
                         ::testing::Values(OptionCase{"Help", {"--help"}, 0, "Usage: lumenta"},
                                           OptionCase{"Version", {"--version"}, 0, "1.84a"},
                                           OptionCase{"BadDate", {"--date", "2005-02-30"}, 2, "not a date"},
                                           OptionCase{"UnknownOption", {"--frobnicate"}, 2, "unknown option"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumenta
