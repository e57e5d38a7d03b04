// The font chooser on the real Qt backend, with a fixed set of this machine's families: four
// that carry Hebrew and two that do not.

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/dialog_driver.h"
#include "dialogs/font_chooser.h"
#include "dialogs/font_chooser_layout.h"
#include "platform/qt/qt_font.h"
#include "platform/surface.h"
#include "support/fake_platform.h"
#include "text/text_context.h"

namespace lumenta {
namespace {

using testing::Checked;
using testing::Click;
using testing::ListEntries;
using testing::Pick;
using testing::Press;
using testing::Selected;
using testing::WhenDialogOpens;

// Some families, and the one a request without a face gets.
testing::FakeFontFamilies SomeFamilies() {
    testing::FakeFontFamilies fonts;
    // Six families, deliberately not in alphabetical order so that the sorting test means
    // something; the four with kHebrewCharset are the ones the chooser is expected to mark and to
    // switch to the 5D0 base.
    fonts.families = {{u"Frank Ruehl CLM", kHebrewCharset},   {u"DejaVu Serif", kDefaultCharset},
                      {u"David CLM", kHebrewCharset},         {u"DejaVu Sans", kHebrewCharset},
                      {u"DejaVu Sans Mono", kDefaultCharset}, {u"Aharoni CLM", kHebrewCharset}};
    fonts.defaultFamily = u"Frank Ruehl CLM";
    return fonts;
}

// Builds a request with the given face, size and letter base; the face is copied unit by unit into
// the fixed faceName array.
FontSpec FontOf(std::u16string_view face, int size, int base) {
    FontSpec request;
    std::copy(face.begin(), face.end(), request.faceName.begin());
    request.size = size;
    request.letterBase = base;
    return request;
}

// Reads faceName up to its first zero unit, which is how the tests compare the face written back
// after the dialog ends.
std::u16string FaceOf(const FontSpec& request) { return std::u16string(request.faceName.data()); }

// The preview's text is where the tests read the letters shown and any notice after them.
std::u16string Preview(WindowHandle dialog) { return WindowText(DialogItem(dialog, kPreviewId)); }

class FontChooserTest : public ::testing::Test {
protected:
    // The previous roles are kept so that TearDown can put them back, leaving later tests on the
    // platform they had before.
    void SetUp() override { previous = InstallPlatform(system.Roles()); }
    void TearDown() override { InstallPlatform(previous); }

    // Opens the chooser on `request`, runs `act` on it and gives the end code.
    LResult Run(FontSpec& request, std::function<void(WindowHandle)> act, WindowHandle owner = nullptr) {
        // The hook is set before the call because the dialog can only be reached while
        // RunFontChooser is running; its return is the end code, kCommandOk or kCommandCancel.
        WhenDialogOpens(system, std::move(act));
        return RunFontChooser(owner, request, nullptr);
    }

    // The families must be declared before familiesInstalled, which holds their address. Members
    // are built in declaration order and destroyed in reverse, so the role is removed before the
    // families go away.
    testing::FakeFontFamilies families = SomeFamilies();
    ScopedRole<FontFamilies> familiesInstalled{&families};
    QtWindowSystem system;
    PlatformRoles previous;
};

// A stored size, the entries the size list must begin with, its length, and the entry expected to
// be selected, which is empty when none is.
struct SizeCase {
    const char* name;
    int size;
    std::vector<std::u16string> firstEntries;
    std::size_t count;
    std::u16string selected;
};
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class SizeList : public FontChooserTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeList, ListsTheFixedSizesAndSelectsTheStoredOne) {
    const SizeCase& c = GetParam();
    FontSpec request = FontOf(u"David CLM", c.size, kBaseUnicode);
    std::vector<std::u16string> entries;
    // Starts as a value no list holds, so a hook that never ran cannot pass as an empty selection.
    std::u16string selected = u"unread";
    Run(request, [&](WindowHandle dialog) {
        entries = ListEntries(dialog, kSizeListId);
        selected = Selected(dialog, kSizeListId);
    });
    // This is an ASSERT so that the prefix comparison and back() below never read past a shorter
    // list.
    ASSERT_EQ(entries.size(), c.count);
    EXPECT_TRUE(std::equal(c.firstEntries.begin(), c.firstEntries.end(), entries.begin()));
    EXPECT_EQ(entries.back(), u"72");
    EXPECT_EQ(selected, c.selected);
}

// A stored 8, below the first listed size of 10, is put in front of the list, giving 15 entries. A
// stored 13 lies inside the range but is not listed, so it adds nothing and selects nothing, and
// the list keeps 14 entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeList,
    ::testing::Values(SizeCase{"BelowTheListComesFirstAndIsSelected", 8, {u"8", u"10", u"11"}, 15, u"8"},
                      SizeCase{"NotListedSelectsNone", 13, {u"10", u"11", u"12", u"14"}, 14, u""},
                      SizeCase{"ListedIsSelected", 14, {u"10"}, 14, u"14"},
                      // No size chosen: the page's default size is the one offered.
                      SizeCase{"NoneStoredSelectsTheDefault", 0, {u"10"}, 14, u"16"},
                      SizeCase{"NegativeIsNoSizeSoTheDefault", -3, {u"10"}, 14, u"16"}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// A stored base, which of the two base buttons should be checked, and the preview's units at index
// 0 and 26, the two ends of its run of letters.
struct BaseCase {
    const char* name;
    int base;
    bool checked224, checked5D0;
    char16_t firstLetter, lastLetter;
};
void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.name; }

class OpeningBase : public FontChooserTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(OpeningBase, ChecksItsButtonAndShowsItsLettersLastFirst) {
    const BaseCase& c = GetParam();
    FontSpec request = FontOf(u"David CLM", 20, c.base);
    bool checked224 = false, checked5D0 = false;
    std::u16string preview;
    Run(request, [&](WindowHandle dialog) {
        checked224 = Checked(dialog, kBase224ButtonId);
        checked5D0 = Checked(dialog, kBase5D0ButtonId);
        preview = Preview(dialog);
    });
    EXPECT_EQ(checked224, c.checked224);
    EXPECT_EQ(checked5D0, c.checked5D0);
    // Guards the read of preview[26]; a shorter preview would make that index out of range.
    ASSERT_GE(preview.size(), 27u);
    EXPECT_EQ(preview[0], c.firstLetter);
    EXPECT_EQ(preview[26], c.lastLetter);
}

// kBaseLetterCode checks neither button and runs from '{' down to 'a'. A stored 0 behaves exactly
// like kBaseUnicode.
INSTANTIATE_TEST_SUITE_P(Cases, OpeningBase,
                         ::testing::Values(BaseCase{"CodePage", kBaseCodePage, true, false, 0xFA, 0xE0},
                                           BaseCase{"Unicode", kBaseUnicode, false, true, 0x5EA, 0x5D0},
                                           BaseCase{"LetterCodeChecksNoButton", kBaseLetterCode, false, false, u'{',
                                                    u'a'},
                                           BaseCase{"NoneStoredIsUnicode", 0, false, true, 0x5EA, 0x5D0}),
                         [](const ::testing::TestParamInfo<BaseCase>& info) { return info.param.name; });

// Unlike the other fields, a base of 0 is replaced in the request even on Cancel, while the face
// is left as it was.
TEST_F(FontChooserTest, ABaseOfNoneBecomesUnicodeEvenWhenCancelled) {
    FontSpec request = FontOf(u"David CLM", 20, 0);
    EXPECT_EQ(Run(request, [&](WindowHandle dialog) { Press(system, dialog, QDialogButtonBox::Cancel); }),
              kCommandCancel);
    EXPECT_EQ(request.letterBase, kBaseUnicode);
    EXPECT_EQ(FaceOf(request), u"David CLM");
}

// A trace of the states seen: DejaVu Serif at the code page shows "10 codepage". Picking DejaVu
// Sans Mono, which has no Hebrew, leaves that state. Picking David CLM switches to "01 hebrew".
// Clicking 224 goes back to "10 codepage", and picking size 24 returns to "01 hebrew". OK then
// writes David CLM, 24 and Unicode.
TEST_F(FontChooserTest, AHebrewFamilyTurnsTheCodePageToUnicodeAndALatinOneChangesNoButton) {
    FontSpec request = FontOf(u"DejaVu Serif", 20, kBaseCodePage);
    std::vector<std::string> seen;
    auto state = [&](WindowHandle dialog) {
        // Each flag becomes "1" or "0", so "10" means 224 is checked and 5D0 is not; the word
        // after it tells which letters the preview starts with.
        return std::to_string(Checked(dialog, kBase224ButtonId)) + std::to_string(Checked(dialog, kBase5D0ButtonId)) +
               (Preview(dialog)[0] == 0x5EA  ? " hebrew"
                : Preview(dialog)[0] == 0xFA ? " codepage"
                                             : " other");
    };
    Run(request, [&](WindowHandle dialog) {
        seen.push_back(state(dialog));
        ASSERT_TRUE(Pick(system, dialog, kFontListId, u"DejaVu Sans Mono"));
        seen.push_back(state(dialog));
        ASSERT_TRUE(Pick(system, dialog, kFontListId, u"David CLM"));
        seen.push_back(state(dialog));
        // A code page chosen by hand for a Hebrew family is undone by the next choice of size.
        Click(system, dialog, kBase224ButtonId);
        seen.push_back(state(dialog));
        ASSERT_TRUE(Pick(system, dialog, kSizeListId, u"24"));
        seen.push_back(state(dialog));
        Press(system, dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"10 codepage", "10 codepage", "01 hebrew", "10 codepage", "01 hebrew"}));
    EXPECT_EQ(FaceOf(request), u"David CLM");
    EXPECT_EQ(request.size, 24);
    EXPECT_EQ(request.letterBase, kBaseUnicode);
}

// The request handed to the dialog and the one expected back after a plain OK.
struct OkCase {
    const char* name;
    FontSpec stored;
    FontSpec written;
};
void PrintTo(const OkCase& c, std::ostream* out) { *out << c.name; }

class OkUntouched : public FontChooserTest, public ::testing::WithParamInterface<OkCase> {};

// Nothing is touched before OK, so only the chooser's own matching of face, size and base decides
// what is written back.
TEST_P(OkUntouched, WritesBackWhatIsSelectedAndChecked) {
    FontSpec request = GetParam().stored;
    EXPECT_EQ(Run(request, [&](WindowHandle dialog) { Press(system, dialog, QDialogButtonBox::Ok); }), kCommandOk);
    EXPECT_EQ(FaceOf(request), FaceOf(GetParam().written));
    EXPECT_EQ(request.size, GetParam().written.size);
    EXPECT_EQ(request.letterBase, GetParam().written.letterBase);
}

// "Frank" is written back as "Frank Ruehl CLM", the family whose name it begins. A family that is
// not installed, and a size of 13 that is not listed, are both kept as stored. An empty face with
// size 0 takes the default family and 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, OkUntouched,
    ::testing::Values(OkCase{"ListedFaceAndSize", FontOf(u"David CLM", 14, kBaseCodePage),
                             FontOf(u"David CLM", 14, kBaseCodePage)},
                      OkCase{"AFaceIsFoundByItsBeginning", FontOf(u"Frank", 16, kBaseUnicode),
                             FontOf(u"Frank Ruehl CLM", 16, kBaseUnicode)},
                      OkCase{"AFamilyNotInstalledIsKept", FontOf(u"Nowhere Sans", 13, kBaseUnicode),
                             FontOf(u"Nowhere Sans", 13, kBaseUnicode)},
                      OkCase{"LetterBase97IsKept", FontOf(u"David CLM", 20, kBaseLetterCode),
                             FontOf(u"David CLM", 20, kBaseLetterCode)},
                      OkCase{"NoFaceYetTakesTheFamilyAndSizeThePageIsDrawnIn", FontOf(u"", 0, kBaseUnicode),
                             FontOf(u"Frank Ruehl CLM", 16, kBaseUnicode)}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return info.param.name; });

TEST_F(FontChooserTest, OnTheFirstRunALineSaysWhyItOpensAndOtherwiseNone) {
    // The same dialog is run twice, with and without the first-run flag, and each run starts from
    // fresh locals.
    for (const bool firstRun : {true, false}) {
        FontSpec request = FontOf(u"", 0, kBaseUnicode);
        // Stays "none" unless a child QLabel named "dialogNote" exists, which lets the same check
        // cover both runs.
        QString note = "none";
        int noteBottom = 0, buttonsTop = 0;
        WhenDialogOpens(system, [&](WindowHandle dialog) {
            QWidget* frame = system.Live(dialog)->widget;
            if (auto* label = frame->findChild<QLabel*>("dialogNote")) {
                note = label->text();
                noteBottom = label->geometry().bottom();
            }
            buttonsTop = frame->findChild<QDialogButtonBox*>()->geometry().top();
            Press(system, dialog, QDialogButtonBox::Cancel);
        });
        // The fourth argument is the first-run flag; the earlier calls leave it at its default.
        RunFontChooser(nullptr, request, nullptr, firstRun);
        if (firstRun) {
            EXPECT_TRUE(note.contains("First start")) << note.toStdString();
            EXPECT_FALSE(note.contains('\n'));
            EXPECT_LE(noteBottom, buttonsTop) << "the line stands above the buttons";
        } else {
            EXPECT_EQ(note, "none");
        }
    }
}

// The height is only checked to lie in (20, 28], so the stored 28 works as an upper bound and not
// an exact pixel size. Frank Ruehl CLM has Hebrew, yet 224 stays checked, unlike when a Hebrew
// family is picked by hand.
TEST_F(FontChooserTest, ThePreviewShowsTheStoredFontFromTheStart) {
    FontSpec request = FontOf(u"Frank Ruehl CLM", 28, kBaseCodePage);
    FontRequest preview;
    bool checked224 = false;
    Run(request, [&](WindowHandle dialog) {
        preview = ControlFont(DialogItem(dialog, kPreviewId));
        checked224 = Checked(dialog, kBase224ButtonId);
    });
    EXPECT_EQ(preview.face, u"Frank Ruehl CLM");
    EXPECT_LE(preview.height, 28);
    EXPECT_GT(preview.height, 20);
    EXPECT_TRUE(checked224) << "opening runs no Hebrew check";
}

// Clicks the list's entry with the mouse, as a person picks it.
bool ClickEntry(QtWindowSystem& system, WindowHandle dialog, int id, const QString& text) {
    // Returns false if the control is not a QListWidget or if no item has exactly this text.
    auto* list = testing::ControlWidget<QListWidget>(system, dialog, id);
    if (!list) return false;
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    // visualItemRect of a row scrolled out of view lies outside the viewport, so the list is
    // scrolled first to make the click land on the item.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    return true;
}

// Heights are compared with each other rather than with fixed values, since the pixel height
// depends on the backend. Changing only the face, at the third sample, must leave the height
// unchanged.
TEST_F(FontChooserTest, ThePreviewFollowsEveryClickInEitherList) {
    FontSpec request = FontOf(u"Frank Ruehl CLM", 14, kBaseUnicode);
    std::vector<FontRequest> previews;
    Run(request, [&](WindowHandle dialog) {
        const auto preview = [&] { previews.push_back(ControlFont(DialogItem(dialog, kPreviewId))); };
        preview();
        ASSERT_TRUE(ClickEntry(system, dialog, kSizeListId, QStringLiteral("32")));
        preview();
        ASSERT_TRUE(ClickEntry(system, dialog, kFontListId, QStringLiteral("David CLM")));
        preview();
        ASSERT_TRUE(ClickEntry(system, dialog, kSizeListId, QStringLiteral("20")));
        preview();
    });
    ASSERT_EQ(previews.size(), 4u);
    EXPECT_GT(previews[1].height, previews[0].height) << "a bigger size";
    EXPECT_EQ(previews[1].face, u"Frank Ruehl CLM");
    EXPECT_EQ(previews[2].face, u"David CLM");
    EXPECT_EQ(previews[2].height, previews[1].height);
    EXPECT_LT(previews[3].height, previews[2].height) << "a smaller size";
    EXPECT_EQ(previews[3].face, u"David CLM");
}

// All three fields are changed before Cancel, and each must come back exactly as stored.
TEST_F(FontChooserTest, CancelKeepsTheFontSpecWhateverWasPicked) {
    FontSpec request = FontOf(u"David CLM", 14, kBaseCodePage);
    const LResult code = Run(request, [&](WindowHandle dialog) {
        Pick(system, dialog, kFontListId, u"Aharoni CLM");
        Pick(system, dialog, kSizeListId, u"32");
        Click(system, dialog, kBase5D0ButtonId);
        Press(system, dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(code, kCommandCancel);
    EXPECT_EQ(FaceOf(request), u"David CLM");
    EXPECT_EQ(request.size, 14);
    EXPECT_EQ(request.letterBase, kBaseCodePage);
}

// The stored face "DejaVu Sans" is also the start of "DejaVu Sans Mono", and it is the exact entry
// that must be selected.
TEST_F(FontChooserTest, TheListIsSortedMarksHebrewFamiliesAndSelectsTheFirstMatch) {
    FontSpec request = FontOf(u"DejaVu Sans", 20, kBaseUnicode);
    std::vector<std::u16string> entries;
    std::vector<bool> marked;
    std::u16string selected;
    Run(request, [&](WindowHandle dialog) {
        entries = ListEntries(dialog, kFontListId);
        selected = Selected(dialog, kFontListId);
        auto* list = testing::ControlWidget<QListWidget>(system, dialog, kFontListId);
        // A family counts as marked when its item carries a non-empty string under Qt::UserRole +
        // 1; the result must match the four families given kHebrewCharset.
        for (int row = 0; list && row < list->count(); ++row)
            marked.push_back(!list->item(row)->data(Qt::UserRole + 1).toString().isEmpty());
    });
    EXPECT_EQ(entries, (std::vector<std::u16string>{u"Aharoni CLM", u"David CLM", u"DejaVu Sans", u"DejaVu Sans Mono",
                                                    u"DejaVu Serif", u"Frank Ruehl CLM"}));
    EXPECT_EQ(marked, (std::vector<bool>{true, true, true, false, false, true}));
    EXPECT_EQ(selected, u"DejaVu Sans");
}

// The notice is whatever follows the preview's first 28 units. A Hebrew family at 5D0 gives none.
// DejaVu Serif at 5D0 gives the no-Hebrew notice, and switching it to 224 gives the Latin-letters
// notice. Picking Frank Ruehl CLM after that clears it.
TEST_F(FontChooserTest, APreviewThatCannotShowHebrewLettersSaysSo) {
    FontSpec request = FontOf(u"David CLM", 20, kBaseUnicode);
    std::vector<std::u16string> notices;
    auto notice = [](WindowHandle dialog) {
        const std::u16string text = Preview(dialog);
        return text.size() > 28 ? text.substr(28) : std::u16string();
    };
    Run(request, [&](WindowHandle dialog) {
        Pick(system, dialog, kFontListId, u"David CLM");
        notices.push_back(notice(dialog));
        Pick(system, dialog, kFontListId, u"DejaVu Serif");
        notices.push_back(notice(dialog));
        Click(system, dialog, kBase224ButtonId);
        notices.push_back(notice(dialog));
        Pick(system, dialog, kFontListId, u"Frank Ruehl CLM");
        notices.push_back(notice(dialog));
    });
    EXPECT_EQ(notices, (std::vector<std::u16string>{u"", u"This font has no Hebrew letters.",
                                                    u"At 224 this font shows Latin letters; choose 5D0.", u""}));
}

// A real 480 x 400 owner window is made, whose class only passes messages to DefaultWindowProc, so
// the test can check that the chooser takes the owner's size.
TEST_F(FontChooserTest, FillsItsOwnersWindowAndLaysTheControlsOutForItsSize) {
    WindowClass windowClass;
    windowClass.name = "chooser-owner";
    windowClass.procedure = [](WindowHandle w, const Message& m) { return DefaultWindowProc(w, m); };
    RegisterWindowClass(windowClass);
    WindowCreation creation;
    creation.className = "chooser-owner";
    creation.title = "owner";
    creation.width = 480;
    creation.height = 400;
    WindowHandle owner = CreateAppWindow(creation);
    ShowAppWindow(owner, ShowMode::Normal);
    // Lets the owner be shown and sized before the chooser reads its rectangle.
    QCoreApplication::processEvents();
    FontSpec request = FontOf(u"David CLM", 20, kBaseUnicode);
    Rect ownerRect, dialogRect, client;
    std::vector<Rect> placed;
    int row = 0;
    Run(
        request,
        [&](WindowHandle dialog) {
            QCoreApplication::processEvents();
            ownerRect = WindowRect(owner);
            dialogRect = WindowRect(dialog);
            client = ClientRect(dialog);
            // The row height handed to the layout is the dialog's vertical base unit plus 4,
            // recomputed here in the same way so the expected layout matches.
            row = DialogBaseUnits(dialog).second + 4;
            for (int id : {kFontListId, kSizeListId, kPreviewId, kBase224ButtonId, kBase5D0ButtonId}) {
                const QRect g = system.Live(DialogItem(dialog, id))->widget->geometry();
                // Converted to the same exclusive right and bottom edges that Rect uses, so the
                // boxes compare directly with LayoutFontChooser's output.
                placed.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
            }
        },
        owner);
    // The owner is destroyed only after RunFontChooser has returned, since the dialog is placed
    // over it.
    DestroyAppWindow(owner);
    EXPECT_EQ(dialogRect.width(), ownerRect.width());
    EXPECT_EQ(dialogRect.height(), ownerRect.height());
    const FontChooserLayout layout = LayoutFontChooser(client.width(), client.height(), row);
    EXPECT_EQ(placed,
              (std::vector<Rect>{layout.fontList, layout.sizeList, layout.preview, layout.base224, layout.base5D0}));
    // Guards against both sides agreeing on a degenerate layout; a width of 480 must leave a wide
    // font list.
    EXPECT_GT(layout.fontList.width(), 200);
}

}  // namespace
}  // namespace lumenta
