// The font chooser and the About box by keys alone, on the real Qt backend: where Tab goes,
// what the arrows change, and the focus frame that shows where the keys go, in every theme.

#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/about_box.h"
#include "dialogs/dialog_driver.h"
#include "dialogs/font_chooser.h"
#include "dialogs/update_check.h"
#include "platform/desktop_look.h"
#include "platform/qt/qt_platform.h"
#include "platform/theme.h"
#include "support/fake_platform.h"
#include "text/text_context.h"

namespace lumenta {
namespace {

using testing::FocusName;
using testing::FramedInFocusColour;
using testing::Key;
using testing::WhenDialogOpens;

// Builds a chooser request. The face is copied character by character into the front of the
// fixed-size faceName array, so it must fit there.
FontSpec FontOf(std::u16string_view face, int size, int base) {
    FontSpec request;
    std::copy(face.begin(), face.end(), request.faceName.begin());
    request.size = size;
    request.letterBase = base;
    return request;
}

// Returns the widget behind control id in the dialog, or null when the platform holds no live
// record for it.
QWidget* WidgetOf(QtWindowSystem& system, WindowHandle dialog, int id) {
    WindowRecord* control = system.Live(DialogItem(dialog, id));
    return control ? control->widget.data() : nullptr;
}

// Runs the dialogs on the real Qt window system, with a fake list of font families and a fake
// desktop that records the addresses it is asked to open.
class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        previous = InstallPlatform(system.Roles());
        // Order matters here: the arrow test expects Down from David CLM to select DejaVu Sans,
        // the next entry.
        families.families = {{u"David CLM", kHebrewCharset},
                             {u"DejaVu Sans", kHebrewCharset},
                             {u"DejaVu Serif", kDefaultCharset},
                             {u"Frank Ruehl CLM", kHebrewCharset}};
        families.defaultFamily = u"Frank Ruehl CLM";
        InstalledRole<Desktop>::Install(&desktop);
    }
    void TearDown() override {
        // Puts the Light colours back before restoring the platform, so a theme applied by
        // FocusFrameInTheme does not carry into the next test.
        look->ApplyThemeColours(ThemeOf(ThemeId::Light));
        InstallPlatform(previous);
    }

    // The timer is scheduled before the chooser enters its modal loop, and act runs inside that
    // loop once the dialog shows.
    LResult RunChooser(FontSpec& request, std::function<void(WindowHandle)> act) {
        WhenDialogOpens(system, std::move(act));
        return RunFontChooser(nullptr, request, nullptr);
    }

    QtWindowSystem system;
    testing::FakeFontFamilies families;
    // Declared after families, so the fake exists before it is installed and the role ends before
    // the fake is destroyed.
    ScopedRole<FontFamilies> familiesInstalled{&families};
    testing::FakeDesktop desktop;
    std::unique_ptr<DesktopLook> look = MakeQtDesktopLook();
    PlatformRoles previous;
};

TEST_F(DialogKeys, TabWalksTheChooserFromTheFamiliesToCancelAndRoundAgain) {
    FontSpec request = FontOf(u"David CLM", 14, kBaseUnicode);
    std::vector<std::string> forward, backward;
    RunChooser(request, [&](WindowHandle dialog) {
        // Focus is read before each Tab, so six reads cover the five stops and show the wrap back
        // to the first. The backward reads come after each Backtab.
        for (int i = 0; i < 6; ++i) {
            forward.push_back(FocusName(system, dialog));
            Key(system, dialog, Qt::Key_Tab);
        }
        for (int i = 0; i < 5; ++i) {
            Key(system, dialog, Qt::Key_Backtab);
            backward.push_back(FocusName(system, dialog));
        }
    });
    // The preview only shows the letters: Tab passes it by. Of the two bases, the checked one
    // is the stop; the arrows move between them.
    EXPECT_EQ(forward, (std::vector<std::string>{"1001", "1006", "1005", "OK", "Cancel", "1001"}));
    // Shift+Tab from the first stop goes to Cancel, giving the exact reverse of the forward walk.
    EXPECT_EQ(backward, (std::vector<std::string>{"1001", "Cancel", "OK", "1005", "1006"}));
}

TEST_F(DialogKeys, ArrowsChangeTheSizeFamilyAndBaseAndThePreviewFollowsEach) {
    FontSpec request = FontOf(u"David CLM", 14, kBaseUnicode);
    // One snapshot: the selected family and size, the preview font's height, and the preview's
    // first letter, or zero when it shows none.
    struct Seen {
        std::u16string face, size;
        int height = 0;
        char16_t firstLetter = 0;
    };
    std::vector<Seen> seen;
    const LResult code = RunChooser(request, [&](WindowHandle dialog) {
        const auto look = [&] {
            const FontRequest preview = ControlFont(DialogItem(dialog, kPreviewId));
            const std::u16string letters = WindowText(DialogItem(dialog, kPreviewId));
            seen.push_back({testing::Selected(dialog, kFontListId), testing::Selected(dialog, kSizeListId),
                            preview.height, letters.empty() ? u'\0' : letters[0]});
        };
        look();
        Key(system, dialog, Qt::Key_Down);  // the family after David CLM
        look();
        Key(system, dialog, Qt::Key_Tab);
        Key(system, dialog, Qt::Key_Down);  // 14 → 16
        Key(system, dialog, Qt::Key_Down);  // → 18
        look();
        Key(system, dialog, Qt::Key_Tab);
        Key(system, dialog, Qt::Key_Up);  // 5D0 → 224
        look();
        Key(system, dialog, Qt::Key_Down);  // back to 5D0
        look();
        Key(system, dialog, Qt::Key_Tab);
        Key(system, dialog, Qt::Key_Space);  // OK
    });
    // Space on OK ends the chooser with kCommandOk and writes the final family, size and base back
    // into request. Up then Down left the base at Unicode.
    EXPECT_EQ(code, kCommandOk);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].face, u"David CLM");
    EXPECT_EQ(seen[1].face, u"DejaVu Sans");
    EXPECT_EQ(seen[2].size, u"18");
    EXPECT_GT(seen[2].height, seen[1].height) << "the preview grows with the size";
    EXPECT_EQ(seen[3].firstLetter, u'\u00FA') << "224 shows the code page letters";
    EXPECT_EQ(seen[4].firstLetter, u'\u05EA');
    EXPECT_EQ(std::u16string(request.faceName.data()), u"DejaVu Sans");
    EXPECT_EQ(request.size, 18);
    EXPECT_EQ(request.letterBase, kBaseUnicode);
}

TEST_F(DialogKeys, EnterInTheSizeListIsOk) {
    FontSpec request = FontOf(u"David CLM", 14, kBaseUnicode);
    const LResult code = RunChooser(request, [&](WindowHandle dialog) {
        Key(system, dialog, Qt::Key_Tab);
        // Up from 14 in the size list selects the entry before it, 12, and Return there counts as
        // OK.
        Key(system, dialog, Qt::Key_Up);
        Key(system, dialog, Qt::Key_Return);
    });
    EXPECT_EQ(code, kCommandOk);
    EXPECT_EQ(request.size, 12);
}

// Combines the fixture with a theme parameter, so every theme gets the same setup and teardown.
class FocusFrameInTheme : public DialogKeys, public ::testing::WithParamInterface<ThemeId> {};

TEST_P(FocusFrameInTheme, FramesTheControlThatHasTheFocusAndNoOther) {
    look->ApplyThemeColours(ThemeOf(GetParam()));
    FontSpec request = FontOf(u"David CLM", 14, kBaseUnicode);
    // Three snapshots of three controls give nine rows. In each snapshot only the focused control
    // is framed, and the frame moves from the family list to the size list to the base button with
    // each Tab.
    std::vector<std::pair<int, bool>> framed;
    RunChooser(request, [&](WindowHandle dialog) {
        const auto frames = [&] {
            for (int id : {kFontListId, kSizeListId, kBase5D0ButtonId})
                framed.emplace_back(id, FramedInFocusColour(WidgetOf(system, dialog, id)));
        };
        frames();
        Key(system, dialog, Qt::Key_Tab);
        frames();
        Key(system, dialog, Qt::Key_Tab);
        frames();
    });
    using Row = std::pair<int, bool>;
    EXPECT_EQ(framed, (std::vector<Row>{{kFontListId, true}, {kSizeListId, false}, {kBase5D0ButtonId, false},
                                        {kFontListId, false}, {kSizeListId, true}, {kBase5D0ButtonId, false},
                                        {kFontListId, false}, {kSizeListId, false}, {kBase5D0ButtonId, true}}));
}

// Test names come from each theme's name, which gtest requires to consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Themes, FocusFrameInTheme, ::testing::Values(ThemeId::Light, ThemeId::Sepia, ThemeId::Night),
                         [](const ::testing::TestParamInfo<ThemeId>& info) {
                             return std::string(ThemeOf(info.param).name);
                         });

TEST_F(DialogKeys, TheAboutLinkIsReachedByTabShowsItsFocusAndOpensOnEnterOrSpace) {
    std::vector<std::string> stops;
    bool framed = false, openAfterKeys = false;
    WhenDialogOpens(system, [&](WindowHandle dialog) {
        // Three reads around three Tabs: focus starts on the link, goes to OK and wraps back, so
        // after the loop it rests on OK.
        for (int i = 0; i < 3; ++i) {
            stops.push_back(FocusName(system, dialog));
            Key(system, dialog, Qt::Key_Tab);
        }
        // A failing ASSERT here only returns from the lambda. WhenDialogOpens then cancels the
        // still-open box, so RunAboutBox returns.
        ASSERT_EQ(FocusName(system, dialog), "OK");
        Key(system, dialog, Qt::Key_Tab);
        framed = FramedInFocusColour(WidgetOf(system, dialog, kLinkButtonId));
        // Return and Space each activate the link once, so the desktop is asked for the
        // publisher's site twice while the box stays up.
        Key(system, dialog, Qt::Key_Return);
        Key(system, dialog, Qt::Key_Space);
        openAfterKeys = system.Live(dialog) && !AsDialog(system.Live(dialog))->endCode;
        Key(system, dialog, Qt::Key_Escape);
    });
    RunAboutBox(nullptr);
    EXPECT_EQ(stops, (std::vector<std::string>{"1025", "OK", "1025"}));
    EXPECT_TRUE(framed);
    EXPECT_TRUE(openAfterKeys) << "the link leaves the box open";
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{std::string(kPublisherSite), std::string(kPublisherSite)}));
}

}  // namespace
}  // namespace lumenta
