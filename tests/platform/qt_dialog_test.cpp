/*
 * Drives the Qt dialog backend end to end. RunDialog builds a dialog from a text template supplied
 * by a ResourceOverride, runs it modally and returns the code given to EndDialog. DialogProc
 * records every message in gLog, and at InitDialog it queues gScript on a zero-delay timer so the
 * script acts on the live dialog. gHandle lets a test answer messages and end the dialog. SetUp
 * and TearDown reset these globals so one test's callbacks never reach the next. After RunDialog
 * returns, the checks read gLog and the values the scripts captured by reference.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/qt/qt_widgets.h"
#include "platform/qt/qt_window_system.h"
#include "platform/resources.h"
#include "platform/surface.h"
#include "platform/temp_config_home.h"
#include "platform/window_image.h"

namespace lumenta {
namespace {

// One dialog line gives size, caption, font and flags, then each control line gives kind, id, x,
// y, width, height and options. The coordinates are dialog units, which the first test converts to
// pixels with DialogBaseUnits.
constexpr char kTemplate[] =
    "dialog 120 100 caption=\"Test Dialog\" font=8,\"System\" centred ok\n"
    "text -1 7 7 100 8 text=\"Label\" centre\n"
    "edit 1013 7 20 100 12 right border tabstop\n"
    "listbox 1001 7 36 60 40 sorted notify vscroll border\n"
    "radio 1004 70 36 40 10 text=224\n"
    "radio 1005 70 48 40 10 text=5D0\n"
    "ownerbutton 1025 7 80 60 10 text=link tabstop\n";

// Views the text's characters as bytes without copying, so the view lasts only as long as the
// text. Every caller here passes a static array.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Id 900 is the full template and 901 is one the parser rejects. 902 is left out on purpose, for
// the missing-template test.
const ResourceItem kItems[] = {
    {ResourceType::Dialog, 900, Bytes(kTemplate)},
    {ResourceType::Dialog, 901, Bytes("dialog 10 10 sparkle\n")},
};

struct Received {
    Msg message;
    Message full;
    // -1 stays when the dialog has no parameter or it is not an int.
    int parameter = -1;  // what the dialog was opened with, at InitDialog
};

// Holds every message any test dialog received, in arrival order, and is cleared by SetUp.
std::vector<Received> gLog;
std::function<void(WindowHandle)> gScript;                     // runs inside the dialog's loop
std::function<LResult(WindowHandle, const Message&)> gHandle;  // may answer a message

// Reads the dialog parameter on every message rather than only at InitDialog, so each logged entry
// carries it. The procedure returns gHandle's answer, or 0 when no handler is set.
LResult DialogProc(WindowHandle dialog, const Message& message) {
    int parameter = -1;
    if (const std::any* given = DialogParameter(dialog); given && given->has_value())
        if (const int* number = std::any_cast<int>(given)) parameter = *number;
    gLog.push_back({message.kind, message, parameter});
    // The zero-delay timer runs gScript inside the dialog's loop, as its declaration requires,
    // instead of during InitDialog itself.
    if (message.kind == Msg::InitDialog && gScript) QTimer::singleShot(0, [dialog] { gScript(dialog); });
    if (gHandle) return gHandle(dialog, message);
    return 0;
}

class QtDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        gScript = nullptr;
        gHandle = nullptr;
    }
    void TearDown() override {
        gScript = nullptr;
        gHandle = nullptr;
    }
    // Collects the CommandInput of each logged Command, in order, for checks on ids and
    // notification codes.
    std::vector<CommandInput> Commands() const {
        std::vector<CommandInput> out;
        for (const Received& r : gLog)
            if (r.message == Msg::Command) out.push_back(r.full.Value<CommandInput>());
        return out;
    }
    // Installs kItems for the life of each test, so RunDialog finds ids 900 and 901.
    ResourceOverride resources{kItems};
};

// The Qt widget behind a live control handle. The handle must belong to a window that still
// exists.
QWidget* Widget(WindowHandle control) { return TheQtWindowSystem()->Live(control)->widget; }

TEST_F(QtDialogTest, BuildsTheTemplateRunsModallyAndEndsWithTheCode) {
    std::u16string typed;
    std::pair<int, int> units;
    QRect editGeometry;
    QColor linkPixel;
    std::vector<std::u16string> listed;
    int selected = -2;
    bool radioChecked = false, radioUnchecked = true;
    // Fills every owner-drawn item with blue, which the link pixel check later reads back. OK ends
    // the dialog with 1, the code RunDialog must return.
    gHandle = [](WindowHandle dialog, const Message& message) -> LResult {
        if (const DrawItemRequest* request = message.Get<DrawItemRequest>()) {
            request->surface->FillRect(request->rect, kBlue);
            return 1;
        }
        if (message.kind == Msg::Command && message.Value<CommandInput>().id == kCommandOk) {
            EndDialog(dialog, 1);
            return 1;
        }
        return 0;
    };
    gScript = [&](WindowHandle dialog) {
        units = DialogBaseUnits(dialog);
        WindowHandle edit = DialogItem(dialog, 1013);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlId(edit), 1013);
        editGeometry = Widget(edit)->geometry();
        // Letters put in before the caret, the caret then moved before them: right to left.
        for (char16_t letter : std::u16string(u"\u05D0\u05D1\u05D2")) {
            // Trace: alef goes in at 0 and the caret moves from 1 back to 0; bet goes in at 0,
            // giving bet alef, and the caret again moves back to 0; gimel then leads. The typed
            // text is the three letters in reverse string order.
            ReplaceEditSelection(edit, std::u16string(1, letter));
            int caret = EditSelection(edit).first;
            SetEditSelection(edit, caret - 1, caret - 1);
        }
        typed = WindowText(edit);
        // An end of -1 reaches the end of the text, so the selection reads back as {0, 3}.
        SetEditSelection(edit, 0, -1);
        EXPECT_EQ(EditSelection(edit), (std::pair<int, int>{0, 3}));

        WindowHandle list = DialogItem(dialog, 1001);
        // The faces are added out of order; the sorted style on list 1001 keeps them alphabetical,
        // as listed later shows.
        for (const char16_t* face : {u"Ezra SIL", u"David CLM", u"DejaVu Sans"}) ListBoxAdd(list, face);
        for (int i = 0; i < ListBoxCount(list); ++i) listed.push_back(ListBoxText(list, i));
        EXPECT_EQ(ListBoxSelection(list), -1);
        // The prefix match ignores case and returns an index in sorted order, here 1. A prefix
        // that matches nothing returns -1 and keeps the earlier selection, so selected still reads
        // 1.
        EXPECT_EQ(ListBoxSelectPrefix(list, u"dej"), 1);
        EXPECT_EQ(ListBoxSelectPrefix(list, u"Times"), -1);
        selected = ListBoxSelection(list);

        WindowHandle radio = DialogItem(dialog, 1004);
        QTest::mouseClick(Widget(radio), Qt::LeftButton);
        radioChecked = IsButtonChecked(radio);
        // A click checks the radio button, and SetButtonChecked(false) must undo it.
        SetButtonChecked(radio, false);
        radioUnchecked = !IsButtonChecked(radio);

        FontRequest bigger = ControlFont(edit);
        EXPECT_GT(bigger.height, 0);
        bigger.height += 10;
        bigger.underline = true;
        SetControlFont(edit, bigger);
        FontRequest now = ControlFont(edit);
        // The read-back height may fall up to 3 below the requested height but never above it,
        // allowing for rounding when the font is realised.
        EXPECT_LE(now.height, bigger.height);
        EXPECT_GT(now.height, bigger.height - 4);
        EXPECT_TRUE(now.underline);
        EXPECT_NE(WindowSurface(edit), nullptr) << "a control can be measured on";

        WindowHandle link = DialogItem(dialog, 1025);
        // Grabbed before the click, so pixel (2, 2) shows the blue that gHandle drew in answer to
        // the draw request.
        QImage shown = Widget(link)->grab().toImage();
        linkPixel = shown.pixelColor(2, 2);
        QTest::mouseClick(Widget(link), Qt::LeftButton);

        // The template has no OK control. The ok flag adds a QDialogButtonBox, whose OK arrives as
        // kCommandOk with notification 0, and gHandle then ends the dialog.
        auto* buttons = Widget(link)->window()->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Ok)->click();
    };

    // 77 is the dialog parameter, which DialogProc must see at InitDialog.
    LResult code = RunDialog(nullptr, 900, DialogProc, 77);
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(gLog.empty());
    EXPECT_EQ(gLog.front().message, Msg::InitDialog);
    EXPECT_EQ(gLog.front().parameter, 77);
    EXPECT_EQ(gLog.back().message, Msg::Destroy);

    EXPECT_GT(units.first, 0);
    EXPECT_GT(units.second, 0);
    // Dialog units become pixels with integer division: x and width times units.first / 4, y and
    // height times units.second / 8. With units (8, 16) the edit would sit at (14, 40) and measure
    // 200 by 24.
    EXPECT_EQ(editGeometry,
              QRect(7 * units.first / 4, 20 * units.second / 8, 100 * units.first / 4, 12 * units.second / 8));
    EXPECT_EQ(typed, u"\u05D2\u05D1\u05D0");
    EXPECT_EQ(listed, (std::vector<std::u16string>{u"David CLM", u"DejaVu Sans", u"Ezra SIL"}));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(radioChecked);
    EXPECT_TRUE(radioUnchecked);
    EXPECT_EQ(linkPixel, QColor(0, 0, 255));

    const std::vector<CommandInput> commands = Commands();
    // True when any logged command has this id and notification code.
    auto has = [&](std::uint16_t id, std::uint16_t code) {
        return std::any_of(commands.begin(), commands.end(),
                           [&](const CommandInput& c) { return c.id == id && c.notification == code; });
    };
    EXPECT_TRUE(has(1013, kNotifyTextChanged));
    EXPECT_TRUE(has(1004, kNotifyClicked));
    EXPECT_TRUE(has(1025, kNotifyClicked));
    EXPECT_TRUE(has(kCommandOk, 0));
    EXPECT_FALSE(has(1001, kNotifySelectionChanged)) << "a selection made by the program is not notified";
}

struct EscapeCase {
    const char* name;
    // Picks which widget receives the Escape key.
    bool toClientArea;  // else to the dialog's frame
};

class QtDialogEscape : public QtDialogTest, public ::testing::WithParamInterface<EscapeCase> {};

// Whichever widget gets Escape, the procedure sees exactly one Cancel command with notification 0
// and no KeyDown. DialogProc returns 0, so the unhandled Cancel ends the dialog with
// kCommandCancel.
TEST_P(QtDialogEscape, AsksForCancelAndAnUnhandledCancelEndsTheDialog) {
    const bool toClient = GetParam().toClientArea;
    gScript = [toClient](WindowHandle dialog) {
        FramedWindow* window = TheQtWindowSystem()->LiveFramed(dialog);
        QWidget* target = toClient ? static_cast<QWidget*>(window->client) : window->widget.data();
        QTest::keyClick(target, Qt::Key_Escape);
    };
    EXPECT_EQ(RunDialog(nullptr, 900, DialogProc), kCommandCancel);
    const std::vector<CommandInput> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands.front().id, kCommandCancel);
    EXPECT_EQ(commands.front().notification, 0);
    EXPECT_TRUE(std::none_of(gLog.begin(), gLog.end(), [](const Received& r) { return r.message == Msg::KeyDown; }));
}

INSTANTIATE_TEST_SUITE_P(Cases, QtDialogEscape,
                         ::testing::Values(EscapeCase{"ToTheFrame", false}, EscapeCase{"ToTheDialogsOwnArea", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A template with no controls leaves the focus on the client area, which must then pass Page Down
// to the procedure as KeyDown.
TEST_F(QtDialogTest, KeysReachADialogWithoutControlsThatLeftTheFocusAlone) {
    static constexpr char kBare[] = "dialog 100 100 caption=\"Bare\" ok\n";
    const ResourceItem bare[] = {{ResourceType::Dialog, 903, Bytes(kBare)}};
    ResourceOverride only(bare);
    gScript = [](WindowHandle dialog) {
        QWidget* focused = TheQtWindowSystem()->Live(dialog)->widget->focusWidget();
        EXPECT_EQ(focused, TheQtWindowSystem()->LiveFramed(dialog)->client);
        // Guarded so that a failed focus check does not crash the test; EndDialog still runs and
        // the KeyDown check then fails.
        if (focused) QTest::keyClick(focused, Qt::Key_PageDown);
        EndDialog(dialog, 1);
    };
    EXPECT_EQ(RunDialog(nullptr, 903, DialogProc), 1);
    auto key = std::find_if(gLog.begin(), gLog.end(), [](const Received& r) { return r.message == Msg::KeyDown; });
    ASSERT_NE(key, gLog.end());
    EXPECT_EQ(key->full.Value<KeyPress>().key, kKeyPageDown);
}

TEST_F(QtDialogTest, TapsAndPaintingReachTheDialogProcedure) {
    QPoint tapAt(3, 95);
    QPoint onLabel;
    gScript = [&](WindowHandle dialog) {
        QWidget* client = TheQtWindowSystem()->LiveFramed(dialog)->client;
        QTest::mouseClick(client, Qt::LeftButton, {}, tapAt);
        // A static control lets the tap through to the dialog, in the dialog's coordinates.
        QWidget* label = client->childAt(client->rect().center().x(), 7 * DialogBaseUnits(dialog).second / 8 + 1);
        ASSERT_NE(label, nullptr);
        // A click at (2, 1) in label coordinates must reach the procedure at the label's top-left
        // plus (2, 1) in client coordinates.
        onLabel = label->geometry().topLeft() + QPoint(2, 1);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 1));
        // Forces a paint while the dialog runs, so a Paint message appears in the log.
        PaintNow(dialog);
        EndDialog(dialog, 5);
    };
    EXPECT_EQ(RunDialog(nullptr, 900, DialogProc), 5);
    auto tap = std::find_if(gLog.begin(), gLog.end(), [](const Received& r) { return r.message == Msg::Tap; });
    ASSERT_NE(tap, gLog.end());
    EXPECT_EQ(tap->full.Value<TapPoint>().x, tapAt.x());
    EXPECT_EQ(tap->full.Value<TapPoint>().y, tapAt.y());
    // The search starts after the first tap, so the two taps are matched in the order they were
    // made.
    auto second = std::find_if(tap + 1, gLog.end(), [](const Received& r) { return r.message == Msg::Tap; });
    ASSERT_NE(second, gLog.end());
    EXPECT_EQ(second->full.Value<TapPoint>().x, onLabel.x());
    EXPECT_EQ(second->full.Value<TapPoint>().y, onLabel.y());
    EXPECT_TRUE(std::any_of(gLog.begin(), gLog.end(), [](const Received& r) { return r.message == Msg::Paint; }));
}

TEST_F(QtDialogTest, AssistiveToolsFindTheDialogItsControlsAndWhatItsProcedureDraws) {
    std::map<std::string, QString> names;
    QString drawnName, drawnText;
    // Fills the AccessibleText the message points to; any other message gets 0.
    gHandle = [](WindowHandle, const Message& message) -> LResult {
        AccessibleText* answer = message.Value<AccessibleText*>();
        if (message.kind != Msg::AccessibleText || !answer) return 0;
        answer->name = u"Letters";
        answer->text = u"\u05D0 \u05D1\n\u05D2\n";
        return 1;
    };
    gScript = [&](WindowHandle dialog) {
        auto name = [](QWidget* widget) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            return face ? face->text(QAccessible::Name) : QString("none");
        };
        FramedWindow* record = TheQtWindowSystem()->LiveFramed(dialog);
        names["dialog"] = name(record->widget);
        // The accessible names of the buttons come from their template text options.
        for (int id : {1004, 1005, 1025}) names[std::to_string(id)] = name(Widget(DialogItem(dialog, id)));
        // Empty labels are skipped; the single text control in the template supplies
        // names["label"].
        for (QLabel* label : record->client->findChildren<QLabel*>())
            if (!label->text().isEmpty()) names["label"] = name(label);
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(record->client);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(area->textInterface(), nullptr);
        drawnName = area->text(QAccessible::Name);
        // Reads the whole text, from character 0 to characterCount, that the procedure supplied
        // for the client area.
        drawnText = area->textInterface()->text(0, area->textInterface()->characterCount());
        EndDialog(dialog, 3);
    };
    EXPECT_EQ(RunDialog(nullptr, 900, DialogProc), 3);
    const std::map<std::string, QString> expected = {
        {"dialog", "Test Dialog"}, {"label", "Label"}, {"1004", "224"}, {"1005", "5D0"}, {"1025", "link"}};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(drawnName, "Letters");
    EXPECT_EQ(drawnText, QString::fromUtf16(u"\u05D0 \u05D1\n\u05D2\n"));
}

// Ending during InitDialog still returns the code, 9, and still ends the log with Destroy.
TEST_F(QtDialogTest, EndedDuringInitialisationNeverShows) {
    gHandle = [](WindowHandle dialog, const Message& message) -> LResult {
        if (message.kind == Msg::InitDialog) EndDialog(dialog, 9);
        return 0;
    };
    EXPECT_EQ(RunDialog(nullptr, 900, DialogProc), 9);
    EXPECT_EQ(gLog.back().message, Msg::Destroy);
}

TEST_F(QtDialogTest, DestroyingTheOwnerEndsTheDialogAsCancel) {
    ASSERT_TRUE(RegisterWindowClass(
        {"dialog owner", [](WindowHandle w, const Message& m) -> LResult { return DefaultWindowProc(w, m); }, true,
         0}));
    WindowCreation creation;
    creation.className = "dialog owner";
    creation.title = "Owner";
    WindowHandle owner = CreateAppWindow(creation);
    ASSERT_NE(owner, nullptr);
    // Destroying the owner from inside the dialog's loop must end the dialog with kCommandCancel.
    gScript = [owner](WindowHandle dialog) {
        EXPECT_EQ(ParentWindow(dialog), owner);
        DestroyAppWindow(owner);
    };
    EXPECT_EQ(RunDialog(owner, 900, DialogProc), kCommandCancel);
    EXPECT_EQ(gLog.back().message, Msg::Destroy);
}

// The picture mode draws the next dialog once, ends it as Cancel and leaves later ones alone.
TEST_F(QtDialogTest, CapturedDialogIsPaintedWrittenAndCancelled) {
    testing::TempConfigHome folder;
    const std::filesystem::path picture = folder.root() / "dialog.png";
    // Arms the capture for the next RunDialog only. Until a dialog has been captured the result is
    // empty, and afterwards it is true once the picture has been written.
    CaptureNextDialog(picture.string());
    EXPECT_FALSE(DialogCaptureResult().has_value());
    EXPECT_EQ(RunDialog(nullptr, 900, DialogProc), kCommandCancel);
    EXPECT_EQ(DialogCaptureResult(), std::optional<bool>(true));
    EXPECT_TRUE(std::any_of(gLog.begin(), gLog.end(), [](const Received& r) { return r.message == Msg::Paint; }));
    QImage image(QString::fromStdString(picture.string()));
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 0);

    // No script ended the captured dialog. This second one ends itself with 4, which shows the
    // capture no longer applies.
    gScript = [](WindowHandle dialog) { EndDialog(dialog, 4); };
    EXPECT_EQ(RunDialog(nullptr, 900, DialogProc), 4) << "only the next dialog is captured";
}

// 902 does not exist and 901 does not parse. Both return -1, and no message reaches the procedure.
TEST_F(QtDialogTest, MissingOrUnreadableTemplateRunsNothing) {
    EXPECT_EQ(RunDialog(nullptr, 902, DialogProc), -1);
    EXPECT_EQ(RunDialog(nullptr, 901, DialogProc), -1);
    EXPECT_TRUE(gLog.empty());
}

}  // namespace
}  // namespace lumenta
