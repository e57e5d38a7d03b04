// The hand-off to the desktop: the address reaches the desktop's opener as it is, and a
// desktop that cannot open it is no concern of the reader's. A stand-in opener in a private
// folder takes the place of the browser.

#include <QByteArray>
#include <QDialogButtonBox>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "dialogs/about_box.h"
#include "dialogs/dialog_driver.h"
#include "dialogs/update_check.h"
#include "platform/temp_config_home.h"
#include "support/message_capture.h"

namespace lumenta {
namespace {

using namespace std::chrono_literals;

class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        bin = home.root() / "bin";
        std::filesystem::create_directory(bin);
        const std::filesystem::path opener = bin / "xdg-open";
        // The script appends each argument it receives as its own line, so one opened address
        // reads back as that address followed by a newline.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (home.root() / "opened.txt").string()
                              << "'\n";
        // Makes the script executable; without this, the lookup on PATH could not run it.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        // PATH is saved here and restored in TearDown, because qputenv changes it for the whole
        // test process.
        savedPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + savedPath);
        previous = InstallPlatform(system.Roles());
    }
    void TearDown() override {
        InstallPlatform(previous);
        qputenv("PATH", savedPath);
    }
    // What the stand-in was asked to open, once it has been.
    std::string Opened(std::size_t lines = 1) {
        // The opener runs as a separate process, so this polls up to 500 times at 10 ms, about
        // five seconds, until the file holds the requested number of lines. On timeout it returns
        // whatever is there, so the failing expectation shows it.
        for (int i = 0; i < 500; ++i) {
            const std::string text = testing::ReadFile(home.root() / "opened.txt");
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) return text;
            std::this_thread::sleep_for(10ms);
        }
        return testing::ReadFile(home.root() / "opened.txt");
    }

    // Declared first, so the temporary home exists before SetUp builds paths inside it and is
    // destroyed after every other member.
    testing::TempConfigHome home;
    std::filesystem::path bin;
    QByteArray savedPath;
    QtWindowSystem system;
    PlatformRoles previous;
};

TEST_F(DesktopOpener, CheckForUpdateHandsTheUpdateAddressToTheDesktop) {
    CheckForUpdate(nullptr);
    EXPECT_EQ(Opened(), *UpdateAddress() + "\n");
}

TEST_F(DesktopOpener, TheAboutBoxLinkHandsThePublishersSiteToTheDesktopAndStaysOpen) {
    bool stillOpen = false;
    testing::WhenDialogOpens(system, [&](WindowHandle dialog) {
        QTest::mouseClick(system.Live(DialogItem(dialog, kLinkButtonId))->widget, Qt::LeftButton);
        QCoreApplication::processEvents();
        stillOpen = system.Live(dialog) && !AsDialog(system.Live(dialog))->endCode;
        testing::Press(system, dialog, QDialogButtonBox::Ok);
    });
    RunAboutBox(nullptr);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Opened(), std::string(kPublisherSite) + "\n");
}

TEST_F(DesktopOpener, AnOpenerThatFailsLaterIsLeftToItAndAMissingOneHasTheAddressShown) {
    testing::MessageCapture boxes;
    // Replaces the script with one that starts and then exits with 3. The test expects no message
    // box here, and a box only once no opener can be found at all.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 3\n";
    OpenWithShell(nullptr, "http://www.verdanto.example/");
    EXPECT_TRUE(boxes.shown.empty()) << "the opener started; what it does then is its own";
    std::filesystem::remove(bin / "xdg-open");
    // No opener anywhere, whatever the machine has.
    qputenv("PATH", QByteArray::fromStdString(bin.string()));
    OpenWithShell(nullptr, "http://www.verdanto.example/");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("http://www.verdanto.example/"), std::string::npos);
}

}  // namespace
}  // namespace lumenta
