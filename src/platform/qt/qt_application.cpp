#include "platform/application.h"

#include <QApplication>

#include "platform/display_probe.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_translator.h"

namespace lumenta {
namespace {

class QtRunningApplication : public RunningApplication {
public:
    void CatchTerminationSignals() override { platform_.CatchTerminationSignals(); }

private:
    QtPlatform platform_;
};

bool PlatformChosen() { return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"); }

}  // namespace

bool DisplayNamed(std::string* absence) {
    if (PlatformChosen()) return true;
    // Qt ends the whole run when the display it picks does not answer: only one that answers
    // is handed to it.
    const DisplayProbe probe = ProbeDisplays();
    if (probe.x == DisplayState::Answers && probe.wayland == DisplayState::Dead) qputenv("QT_QPA_PLATFORM", "xcb");
    if (probe.wayland == DisplayState::Answers && probe.x == DisplayState::Dead) qputenv("QT_QPA_PLATFORM", "wayland");
    const std::string why = DisplayAbsence(probe);
    if (absence) *absence = why;
    return why.empty();
}

void UseOffscreenDisplay() {
    if (!PlatformChosen()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void StartTranslations(UiLanguage language) {
    static QtTranslator translator;
    static const ScopedRole<Translator> texts(&translator);
    static const ScopedRole<InterfaceLanguage> choice(&translator);
    translator.UseLanguage(language);
}

int RunApplication(int& argc, char** argv, const std::function<int(RunningApplication&)>& body) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumenta"));
    // The installed launcher: a desktop takes the window's icon and name from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Lumenta"));
    // No display name: X11 window managers would show it after every window's own title.
    QtRunningApplication running;
    return body(running);
}

}  // namespace lumenta
