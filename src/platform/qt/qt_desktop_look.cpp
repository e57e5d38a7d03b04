// The desktop's look on Qt: its colour scheme, and the application palette in the theme's colours.
#include <QApplication>
#include <QPalette>
#include <QStyleHints>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "platform/desktop_look.h"
#include "platform/qt/qt_platform.h"
#include "platform/theme.h"

namespace lumenta {
namespace {

// Turns a Theme into a QPalette and swaps it in as the application palette, keeping the desktop's
// own palette so it can be restored. Mixed blends two colours channel by channel, PaletteOf builds
// the palette from the theme and its blends, and QtDesktopLook says whether the desktop prefers
// dark colours and applies or undoes a theme's palette. Mixed moves each channel percentOfB
// percent of the way from a to b, with integer division: a red of 200, b red of 100 and 45 give
// 200 + (-100 * 45) / 100 = 155.
QColor Mixed(Rgb a, Rgb b, int percentOfB) {
    auto mix = [&](int x, int y) { return x + (y - x) * percentOfB / 100; };
    return QColor(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

QPalette PaletteOf(const Theme& theme) {
    QPalette palette;
    const QColor window = ToQColor(theme.chrome);
    const QColor text = ToQColor(theme.text);
    // Active and Inactive get the same colours, so a window looks the same whether or not it has
    // the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, ToQColor(theme.page));
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, ToQColor(theme.bannerText));
        palette.setColor(group, QPalette::ToolTipBase, ToQColor(theme.page));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, Mixed(theme.text, theme.page, 45));
        palette.setColor(group, QPalette::Highlight, ToQColor(theme.heading));
        palette.setColor(group, QPalette::HighlightedText, ToQColor(theme.page));
        palette.setColor(group, QPalette::Link, ToQColor(theme.heading));
        palette.setColor(group, QPalette::Light, Mixed(theme.chrome, theme.text, 25));
        palette.setColor(group, QPalette::Midlight, Mixed(theme.chrome, theme.text, 12));
        palette.setColor(group, QPalette::Mid, Mixed(theme.chrome, theme.text, 35));
        palette.setColor(group, QPalette::Dark, Mixed(theme.chrome, theme.page, 60));
        palette.setColor(group, QPalette::Shadow, Mixed(theme.page, Rgb{0, 0, 0}, 50));
    }
    // Disabled gets only its three backgrounds and three text roles; every other disabled role
    // keeps QPalette's default.
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(theme.page));
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Mixed(theme.text, theme.chrome, 45));
    return palette;
}

class QtDesktopLook final : public DesktopLook {
public:
    // The style hints' scheme decides whenever it is known; only an Unknown scheme falls back to
    // comparing lightness.
    bool PrefersDarkColours() override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (QGuiApplication::styleHints()->colorScheme() != Qt::ColorScheme::Unknown)
            return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#endif
        // Before the scheme hint, the desktop's palette tells: light text on a dark window.
        const QPalette palette = QGuiApplication::palette();
        return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
    }

    void ApplyThemeColours(const Theme& theme) override {
        if (theme.id == ThemeId::Light) {
            // Only what this object changed goes back: a Light run leaves the desktop's palette alone.
            if (desktops_) QApplication::setPalette(*desktops_);
            return;
        }
        // The desktop's palette is saved only before the first themed palette goes in, so later
        // themes never overwrite the saved copy and a later Light run restores the desktop's
        // original.
        if (!desktops_) desktops_ = QApplication::palette();
        QApplication::setPalette(PaletteOf(theme));
    }

private:
    // The desktop's palette from before any themed palette; empty until a non-Light theme is
    // applied, and kept after a restore.
    std::optional<QPalette> desktops_;
};

}  // namespace

std::unique_ptr<DesktopLook> MakeQtDesktopLook() { return std::make_unique<QtDesktopLook>(); }

}  // namespace lumenta
