#pragma once
// Brings the platform roles up on Qt for the life of this object: the window system with its
// roles, the message boxes, the font families, and the orderly end on SIGTERM, SIGINT, SIGHUP
// or the end of the desktop session. A QApplication must exist first. The clock is the
// system's, which needs no Qt.

#include <memory>

#include "platform/desktop_look.h"
#include "platform/printing.h"
#include "platform/qt/qt_window_system.h"
#include "platform/qt/qt_window_placement.h"

class QSocketNotifier;

namespace lumenta {

class QtPlatform {
public:
    QtPlatform();
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // From here on the signals destroy the windows, newest first, so the run ends through
    // the main window's destroy handling and saves its settings.
    void CatchTerminationSignals();
    QtWindowSystem& system() { return system_; }

private:
    QtWindowSystem system_;
    PlatformRoles previousRoles_;
    std::unique_ptr<MessageBoxes> messageBoxes_;
    std::unique_ptr<FontFamilies> fontFamilies_;
    ScopedRole<MessageBoxes> messageBoxesInstalled_;
    ScopedRole<FontFamilies> fontFamiliesInstalled_;
    std::unique_ptr<DesktopLook> look_;
    ScopedRole<DesktopLook> lookInstalled_;
    std::unique_ptr<Printing> printing_;
    ScopedRole<Printing> printingInstalled_;
    std::unique_ptr<WindowPlacements> placements_;
    ScopedRole<WindowPlacements> placementsInstalled_;
    std::unique_ptr<QSocketNotifier> signalNotifier_;
};

std::unique_ptr<DesktopLook> MakeQtDesktopLook();
std::unique_ptr<Printing> MakeQtPrinting(QtWindowSystem& system);


}  // namespace lumenta
