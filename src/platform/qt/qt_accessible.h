#pragma once
// What assistive tools see of a window's client area: the text its procedure says it shows.

class QWidget;

namespace lumenta {

// Makes Qt's accessibility ask client areas for their text; done once, by the window system.
void InstallClientAreaAccessibility();

// Tells assistive tools that the area shows something new.
void ClientAreaChanged(QWidget* area);

}  // namespace lumenta
