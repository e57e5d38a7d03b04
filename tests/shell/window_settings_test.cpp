// The main window's place as the settings file keeps it: read only when whole, cut to numbers a
// desktop could have, and fitted into the screens there are.

#include "shell/window_settings.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_settings_store.h"

namespace lumenta {
namespace {

class WindowSettings : public ::testing::Test {
protected:
    // The loader rebuilds the rectangle with right = left + width and bottom = top + height.
    void Store(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
        store.WriteSettingNumber(kSettingWindowLeft, left);
        store.WriteSettingNumber(kSettingWindowTop, top);
        store.WriteSettingNumber(kSettingWindowWidth, width);
        store.WriteSettingNumber(kSettingWindowHeight, height);
    }
    testing::FakeSettingsStore store;
};

TEST_F(WindowSettings, AWholePlaceIsRead) {
    Store(-300, 40, 500, 600);
    store.WriteSettingNumber(kSettingWindowMaximized, 1);
    const std::optional<WindowPlacement> placement = LoadWindowPlacement(store);
    ASSERT_TRUE(placement);
    // Loading keeps an off-screen left as it is: -300 + 500 gives right 200, and 40 + 600 gives
    // bottom 640. Fitting to a screen is a separate step.
    EXPECT_EQ(placement->normal, (Rect{-300, 40, 200, 640}));
    EXPECT_TRUE(placement->maximized);
}

TEST_F(WindowSettings, APartOfAPlaceOrOneWithoutSizeIsNone) {
    store.WriteSettingNumber(kSettingWindowLeft, 10);
    store.WriteSettingNumber(kSettingWindowTop, 10);
    store.WriteSettingNumber(kSettingWindowWidth, 400);
    // The height was never written, so the place is incomplete.
    EXPECT_FALSE(LoadWindowPlacement(store));
    Store(10, 10, 0, 400);
    // A width of zero, and a negative height below, both count as having no size.
    EXPECT_FALSE(LoadWindowPlacement(store));
    Store(10, 10, 400, -400);
    EXPECT_FALSE(LoadWindowPlacement(store));
}

TEST_F(WindowSettings, ExtremeNumbersComeBackOntoTheScreen) {
    const std::vector<Rect> room = {{0, 0, 1280, 760}};
    // The first rectangle has width 5, so its right edge is exactly INT32_MAX. The second starts
    // at INT32_MIN with width 480 and height 640, so left plus width stays within 32 bits.
    for (const Rect& stored : {Rect{INT32_MAX - 5, INT32_MAX - 5, INT32_MAX, INT32_MAX},
                               Rect{INT32_MIN, INT32_MIN, INT32_MIN + 480, INT32_MIN + 640}}) {
        Store(stored.left, stored.top, stored.width(), stored.height());
        const std::optional<WindowPlacement> loaded = LoadWindowPlacement(store);
        ASSERT_TRUE(loaded);
        const std::optional<WindowPlacement> fitted = FitStoredPlacement(*loaded, room);
        ASSERT_TRUE(fitted);
        EXPECT_GE(fitted->normal.left, 0);
        EXPECT_GE(fitted->normal.top, 0);
        EXPECT_LE(fitted->normal.right, 1280);
        EXPECT_LE(fitted->normal.bottom, 760);
        EXPECT_FALSE(fitted->normal.empty());
    }
    Store(5, 5, INT32_MAX, INT32_MAX);
    // 5 + INT32_MAX does not fit in 32 bits, yet loading succeeds and fitting turns the oversized
    // window into the whole room.
    EXPECT_EQ(FitStoredPlacement(*LoadWindowPlacement(store), room)->normal, room.front());
}

}  // namespace
}  // namespace lumenta
