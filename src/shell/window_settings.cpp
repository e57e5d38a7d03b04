/*
 * Saves the main window's normal rectangle as left, top, width and height, together with a
 * maximised flag. It reads them back only when all four numbers are present and both sizes are
 * positive. A stored placement is fitted into the current screens through PlaceStored.
 */
#include "shell/window_settings.h"

#include <algorithm>

#include "platform/window_fit.h"

namespace lumenta {
namespace {

// Further than any desktop reaches, near enough that sums of two stay in range.
constexpr std::int32_t kFarthest = 1 << 20;

// Clamping to ±2^20 keeps left + width and top + height no larger than 2^21, well within int32.
std::int32_t Bounded(std::int32_t value) { return std::clamp(value, -kFarthest, kFarthest); }

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(SettingsStore& store) {
    const std::string_view names[] = {kSettingWindowLeft, kSettingWindowTop, kSettingWindowWidth, kSettingWindowHeight};
    for (std::string_view name : names)
        if (!store.HasSetting(kProductKey, name)) return std::nullopt;
    const std::int32_t left = Bounded(store.ReadSettingNumber(kSettingWindowLeft, 0));
    const std::int32_t top = Bounded(store.ReadSettingNumber(kSettingWindowTop, 0));
    const std::int32_t width = Bounded(store.ReadSettingNumber(kSettingWindowWidth, 0));
    const std::int32_t height = Bounded(store.ReadSettingNumber(kSettingWindowHeight, 0));
    // A width or height of 0 or less gives no placement; this includes a negative value after
    // clamping.
    if (width <= 0 || height <= 0) return std::nullopt;
    WindowPlacement placement;
    placement.normal = {left, top, left + width, top + height};
    // The maximised flag is not required: it is read with a default of 0, so a missing flag counts
    // as not maximised.
    placement.maximized = store.ReadSettingNumber(kSettingWindowMaximized, 0) != 0;
    return placement;
}

void SaveWindowPlacement(SettingsStore& store, WindowHandle window) {
    const std::optional<WindowPlacement> placement = GetWindowPlacement(window);
    // When the window gives no placement, nothing is written and the previously stored values
    // remain.
    if (!placement) return;
    store.WriteSettingNumber(kSettingWindowLeft, placement->normal.left);
    store.WriteSettingNumber(kSettingWindowTop, placement->normal.top);
    store.WriteSettingNumber(kSettingWindowWidth, placement->normal.width());
    store.WriteSettingNumber(kSettingWindowHeight, placement->normal.height());
    store.WriteSettingNumber(kSettingWindowMaximized, placement->maximized ? 1 : 0);
}

std::optional<WindowPlacement> FitStoredPlacement(const WindowPlacement& stored, std::span<const Rect> room) {
    // Only the normal rectangle is fitted to the screens; the maximised flag is carried over
    // unchanged.
    const std::optional<Rect> normal = PlaceStored(stored.normal, room);
    if (!normal) return std::nullopt;
    return WindowPlacement{*normal, stored.maximized};
}

}  // namespace lumenta
