// Windows fitted into the screens' free areas: nothing larger than its screen, nothing where no
// screen shows it, whatever numbers a settings file held.

#include <climits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window_fit.h"

namespace lumenta {
namespace {

// Two screens side by side, the second's panel taking its top 30 pixels.
const std::vector<Rect> kScreens = {{0, 0, 1280, 800}, {1280, 30, 3200, 1080}};

struct StoredCase {
    const char* name;
    Rect stored;
    std::optional<Rect> placed;
};
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredPlace : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPlace, FitsTheScreenItMostlyLiesOn) {
    const std::optional<Rect> placed = PlaceStored(GetParam().stored, kScreens);
    ASSERT_EQ(placed.has_value(), GetParam().placed.has_value());
    if (placed) {
        EXPECT_EQ(*placed, *GetParam().placed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPlace,
    ::testing::Values(StoredCase{"InsideStaysAsItWas", {100, 50, 580, 690}, Rect{100, 50, 580, 690}},
                      StoredCase{"OnTheSecondScreen", {1500, 100, 2000, 700}, Rect{1500, 100, 2000, 700}},
                      StoredCase{"OverTheRightEdgeComesBack", {1000, 100, 1400, 500}, Rect{880, 100, 1280, 500}},
                      StoredCase{"AboveTheSecondScreensPanelComesDown", {2000, 0, 2400, 600}, Rect{2000, 30, 2400, 630}},
                      StoredCase{"TallerThanTheScreenIsCut", {10, 10, 490, 2010}, Rect{10, 0, 490, 800}},
                      StoredCase{"NegativeAndOffEveryScreenIsCentredOnTheFirst", {-5000, -5000, -4520, -4360},
                                 Rect{400, 80, 880, 720}},
                      StoredCase{"FarBeyondEveryScreenIsCentredOnTheFirst", {1000000, 1000000, 1000480, 1000640},
                                 Rect{400, 80, 880, 720}},
                      StoredCase{"HugeIsCutToTheScreenItCoversMost", {-1000000, -1000000, 1000000, 1000000},
                                 Rect{1280, 30, 3200, 1080}},
                      StoredCase{"NoSizeIsNoPlace", {100, 100, 100, 500}, std::nullopt},
                      StoredCase{"NegativeSizeIsNoPlace", {500, 500, 100, 100}, std::nullopt}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

TEST(StoredPlace, WithoutScreensThereIsNoPlace) { EXPECT_FALSE(PlaceStored({0, 0, 100, 100}, {}).has_value()); }

TEST(CentredOn, ADialogOfAWindowAtTheScreensEdgeStaysOnTheScreen) {
    const Rect screen{0, 0, 1280, 800};
    // The owner hangs over the bottom right corner; the dialog is centred on it, then kept in.
    EXPECT_EQ(CentredOn(300, 200, {1100, 700, 1580, 1340}, screen), (Rect{980, 600, 1280, 800}));
    EXPECT_EQ(CentredOn(300, 200, {-400, -300, 80, 340}, screen), (Rect{0, 0, 300, 200}));
    // On the owner where there is room.
    EXPECT_EQ(CentredOn(300, 200, {100, 100, 580, 740}, screen), (Rect{190, 320, 490, 520}));
    // Larger than the screen: the screen.
    EXPECT_EQ(CentredOn(2000, 1000, {100, 100, 580, 740}, screen), screen);
}

TEST(CentredOn, ExtremeNumbersStayInRange) {
    const Rect screen{0, 0, 1280, 800};
    const Rect placed = CentredOn(INT_MAX, INT_MAX, {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2}, screen);
    EXPECT_EQ(placed, screen);
}

}  // namespace
}  // namespace lumenta
