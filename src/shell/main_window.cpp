/*
 * Runs the reader's main window. MainWindowProc creates the reading view on Create, removes the
 * command bar and shuts down on Destroy, and paints, resizes and scrolls the page. It also routes
 * keys, taps, commands and requests from assistive tools. The page is the TextView in App().view,
 * placed inside the client area less the menu bar and a surrounding gutter, and narrowed to a
 * column by ColumnWithin. Key paging and tap paging both use PageStep, and each scroll is followed
 * by UpdateScrollBar, which also notes the shown page.
 */
#include "shell/main_window.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/command_bar.h"
#include "platform/dialog.h"
#include "platform/scroll_lines.h"
#include "platform/ui_text.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "shell/command_ids.h"
#include "shell/commands.h"
#include "shell/menu_bar.h"
#include "shell/reading_column.h"
#include "shell/reading_comfort.h"
#include "shell/shutdown.h"
#include "shell/study_log_window.h"
#include "shell/study_output.h"
#include "shell/view_menu.h"
#include "shell/where_am_i.h"
#include "store/lesson_store.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/reading_text.h"
#include "view/text_view.h"

namespace lumenta {
namespace {

constexpr std::uint32_t kNoActivateFlag = 0x10;
constexpr std::uint32_t kUpperFlagBits = 0xFFFF0000;

// The paging modes are packed into App().flags. PageStep reads 2 and 4 as half a page, and any
// other value as a page less one line.
unsigned KeyPageMode() { return (App().flags & kFlagKeyPageMode) >> 20; }
unsigned TapPageMode() { return (App().flags & kFlagTapPageMode) >> 24; }

void ScrollBy(TextView* view, int delta) { ScrollView(view, delta, 1, true); }

LResult KeyDown(WindowHandle window, KeyCode key) {
    AppState& app = App();
    TextView* view = app.view.get();
    // A page too short for a single line must still page the way the key says.
    const int step = view ? std::abs(PageStep(*view, KeyPageMode())) : 0;
    switch (key) {
    case kKeyEnter:
        // Searching again is the Search Again command's work.
        if (app.searchString[0] != 0) HandleCommand(window, kCommandSearchAgain);
        return 0;
    case kKeyLeft:
        // Lesson changes return at once, without the scroll bar update below.
        PreviousLesson(window);
        return 0;
    case kKeyRight:
        NextLesson(window);
        return 0;
    case kKeyPageUp:
        ScrollBy(view, -step);
        break;
    case kKeyPageDown:
        ScrollBy(view, step);
        break;
    case kKeyEnd:
        // End scrolls forward by maxTopLine, or by one step when maxTopLine is 0.
        ScrollBy(view, view && view->maxTopLine != 0 ? view->maxTopLine : step);
        break;
    case kKeyHome:
        ScrollBy(view, view && view->topLine != 0 ? -view->topLine : -step);
        break;
    case kKeyUp:
        ScrollBy(view, -1);
        break;
    case kKeyDown:
        ScrollBy(view, 1);
        break;
    default:
        if (HandleViewKey(window, key)) return 0;
        // No default handling either. The menu's shortcut labels are keys of the menu itself
        // and never arrive here.
        return 1;
    }
    UpdateScrollBar(window);
    return 0;
}

// The start the window was created with; none when it was given none.
const ReadingStart* ReadingStartIn(const WindowCreation* creation) {
    if (!creation) return nullptr;
    // The pointer form of any_cast gives null when the parameter holds nothing or another type.
    const ReadingStart* const* start = std::any_cast<const ReadingStart*>(&creation->parameter);
    return start ? *start : nullptr;
}

// Half the height of a line of body text in the view's font.
int DefaultGutter(TextView& view) {
    constexpr int kBodyStyleKey = 0x11;
    const StyleFontScope body(view, kBodyStyleKey);
    // With a 22-pixel line the gutter is 11.
    return std::max(0, view.dc.GetTextMetrics().height / 2);
}

// How assistive tools name the page: the lesson it shows.
std::u16string PageName(std::uint16_t lesson) {
    const std::string name = ShownWith(Ui("Page", "Lesson %1"), {std::to_string(lesson)});
    // A failed conversion names the page with an empty string.
    return Utf16Of(name).value_or(u"");
}

LResult VerticalScroll(WindowHandle window, const ScrollRequest& request, const Message& message) {
    TextView* view = App().view.get();
    // The page size handed to ScrollLines is one line less than a page. abs keeps it non-negative
    // when no line is shown (0−1 gives 1).
    const int delta = view ? ScrollLines(request, view->topLine, std::abs(view->linesShown - 1)) : 0;
    if (delta != 0) ScrollBy(view, delta);
    // The default handling runs for every request; the scroll bar is updated only when the page
    // moved.
    DefaultWindowProc(window, message);
    if (delta != 0) UpdateScrollBar(window);
    return 1;
}

}  // namespace

LResult MainWindowProc(WindowHandle window, const Message& message) {
    AppState& app = App();
    switch (message.kind) {
    case Msg::Create:
        // Recorded before anything else on Create, so code that reaches App().mainWindow finds
        // this window.
        app.mainWindow = window;
        CreateMenuBar();
        // A start passed with the window's creation wins over the one kept in the record.
        if (const ReadingStart* start = ReadingStartIn(message.Value<const WindowCreation*>())) {
            CreateReadingView(window, *start);
        } else {
            CreateReadingView(window, ReadingStartOf(app));
        }
        UpdateReverseCheck(window, 1);
        UpdateBookmarkCheck(window, 1);
        UpdateViewChecks(window);
        ShowWhereAmI(window);
        // Keys go to the page, never to the bar's buttons.
        SetFocusTo(window);
        return 0;
    case Msg::Destroy:
        // The view draws on the window's own surface, which stays until the window has gone:
        // there is no drawing context to give back here.
        if (app.menuBar) {
            DestroyCommandBar(app.menuBar);
            app.menuBar = nullptr;
        }
        // Shutdown runs after the command bar has been destroyed and its handle cleared.
        ShutDown();
        return 0;
    case Msg::Size: {
        const ClientSize size = message.Value<ClientSize>();
        ResizePage(window, size.width, size.height);
        return 0;
    }
    case Msg::Activate:
        // The date may have turned while the reader was away.
        ShowWhereAmI(window);
        // With ignoreActivate set, the default handling runs; otherwise the message is consumed.
        if (Switches().ignoreActivate != 0) return DefaultWindowProc(window, message);
        // A desktop has no taskbar or input panel to hide when the reader comes forward.
        return 0;
    case Msg::Paint: {
        // A paint with no surface of its own is bracketed by BeginPaint and EndPaint. A paint that
        // brings a surface draws straight onto it.
        const bool own = message.Value<PaintRequest>().surface == nullptr;
        if (own) BeginPaint(window);
        DrawPage(app.view.get(), true);
        if (own) EndPaint(window);
        return 0;
    }
    case Msg::SettingChange:
        return 0;
    case Msg::PositionChanged: {
        const PositionChange* change = message.Get<PositionChange>();
        // The window is destroyed only when the flags have a bit within kUpperFlagBits and also
        // kNoActivateFlag.
        if (change && (change->flags & kUpperFlagBits) != 0 && (change->flags & kNoActivateFlag) != 0)
            DestroyAppWindow(window);
        return 0;
    }
    case Msg::Help:
        // The help key is the About command, on the path the menu's item takes.
        SendWindowMessage(window, CommandMessage(kCommandAbout));
        return 0;
    case Msg::KeyDown:
        return KeyDown(window, message.Value<KeyPress>().key);
    case Msg::Command:
        // Commands that HandleCommand does not handle go to the default procedure.
        if (HandleCommand(window, message.Value<CommandInput>().id) != kCommandHandled)
            return DefaultWindowProc(window, message);
        return 0;
    case Msg::VScroll:
        return VerticalScroll(window, message.Value<ScrollRequest>(), message);
    case Msg::Tap:
        if (app.view) {
            const TapPoint point = message.Value<TapPoint>();
            TapPage(window, app.view.get(), point.x, point.y);
        }
        return 0;
    case Msg::ZoomWheel:
        ZoomBy(window, message.Value<ZoomRequest>().steps);
        return 0;
    case Msg::LowMemory:
        DestroyAppWindow(window);
        return 0;
    case Msg::AccessibleText: {
        AccessibleText* answer = message.Value<AccessibleText*>();
        // With no answer to fill, 0 is returned; otherwise the page's name and shown text are
        // filled in and 1 is returned.
        if (!answer) return 0;
        answer->name = PageName(app.lesson);
        answer->text = ShownLinesText(app.view.get());
        return 1;
    }
    default:
        return DefaultWindowProc(window, message);
    }
}

ReadingStart ReadingStartOf(const AppState& app) {
    return {app.lesson, app.lastPosition, (app.flags & kFlagReverse) != 0};
}

void CreateReadingView(WindowHandle window, const ReadingStart& start) {
    AppState& app = App();
    Surface* dc = WindowSurface(window);
    Rect page = ClientRect(window);
    // The page gives up the menu bar's height on whichever side the bar sits.
    if (app.menuBarOnBottom) {
        page.bottom -= app.menuBarHeight;
    } else {
        page.top += app.menuBarHeight;
    }
    TextViewOwner view = CreateTextView(dc, nullptr, app.fontSpec, kInitialLineCapacity);
    if (!view) return;
    view->reverse = start.reverse;
    // The gutter is measured once, from the first view, and then kept in the record.
    if (!app.surroundingGutterStored) {
        app.surroundingGutter = DefaultGutter(*view);
        app.surroundingGutterStored = true;
    }
    const int g = app.surroundingGutter;
    // Each axis is inset only when it is longer than two gutters. For example, a client of 300×400
    // with a 40-pixel bar on top and a gutter of 10 gives a page from 10,50 to 290,390.
    const bool tall = page.bottom - page.top > 2 * g, wide = page.right - page.left > 2 * g;
    if (tall) {
        page.top += g;
        page.bottom -= g;
    }
    if (wide) {
        page.left += g;
        page.right -= g;
    }
    // The margin is the gutter only when both axes were inset.
    view->margin = tall && wide ? g : 0;
    const PageSpan column = ColumnWithin(*view, {page.left, page.width()}, app.comfort.columnLimited);
    view->pageLeft = column.left;
    view->pageTop = page.top;
    view->pageWidth = column.width;
    view->pageHeight = page.height();
    app.view = std::move(view);

    ParagraphStream text = LoadRecord(start.lesson);
    if (!text) {
        // On a failed load the view stays in place without text, and the error is shown.
        ShowMessageBox(window, Shown(kResourceNotFound), Shown(kErrorCaption), MessageButtons::Ok,
                       MessageIcon::Exclamation);
        return;
    }
    LayoutText(app.view.get(), ShownText(app.comfort, std::move(text)), false);
    // The top line is set after layout, which lays out from the top.
    app.view->topLine = start.topLine;
    UpdateScrollBar(window);
}

void ResizePage(WindowHandle window, int width, int height) {
    AppState& app = App();
    const int g = app.surroundingGutter;
    // Same gutter rule as at creation, but the height is compared before the menu bar is taken
    // off. For example, 300×400 with a gutter of 10 and a 40-pixel bar gives width 280, left 10
    // and page height 340.
    const int left = width > 2 * g ? g : 0;
    if (width > 2 * g) width -= 2 * g;
    if (height > 2 * g) height -= 2 * g;
    TextView* view = app.view.get();
    if (!view) return;
    const int pageHeight = height - app.menuBarHeight;
    const PageSpan column = ColumnWithin(*view, {left, width}, app.comfort.columnLimited);
    // The view is resized only when its width, height or left edge actually changes.
    if (view->pageWidth != column.width || view->pageHeight != pageHeight || view->pageLeft != column.left) {
        // The page's top stays as set at creation; its left edge follows the column.
        view->pageLeft = column.left;
        ResizeTextView(view, column.width, pageHeight);
        UpdateScrollBar(window);
    }
}

void UpdateScrollBar(WindowHandle window) {
    // The shown page is noted even when the scroll bar is hidden or there is no view.
    NoteShownPage();
    const AppState& app = App();
    if ((app.flags & kFlagShowScrollBar) == 0 || !app.view) return;
    SetScrollRange(window, 0, app.view->maxTopLine, false);
    SetScrollPosition(window, app.view->topLine, true);
}

void RedrawView(WindowHandle window) {
    DrawPage(App().view.get(), true);
    // A null window means the main window.
    UpdateScrollBar(window ? window : App().mainWindow);
    ShowWhereAmI(window ? window : App().mainWindow);
}

int PageStep(const TextView& view, unsigned mode) {
    // With 20 lines shown, modes 2 and 4 give 10 and other modes give 19. A single line gives 0.
    if (mode == 2 || mode == 4) return view.linesShown / 2;
    return view.linesShown - 1;
}

bool PageHitTest(const TextView* view, int x, int y) {
    if (!view) return false;
    const int g = App().surroundingGutter;
    // The hit area reaches one gutter past the page on the left, the right and the top, but ends
    // at the page's bottom edge.
    return view->pageLeft - g <= x && x <= view->pageLeft + view->pageWidth + g && view->pageTop - g <= y &&
           y <= view->pageTop + view->pageHeight;
}

bool TapPage(WindowHandle window, TextView* view, int x, int y) {
    if (!PageHitTest(view, x, y)) return false;
    const std::uint32_t flags = App().flags;
    // A tap on the page does nothing when tap paging is off.
    if ((flags & kFlagTapPaging) == 0) return false;
    int p = x;
    int middle = view->pageLeft + view->pageWidth / 2;
    if (flags & kFlagTapZonesVertical) {
        p = y;
        middle = view->pageTop + view->pageHeight / 2;
    }
    int step = std::abs(PageStep(*view, TapPageMode()));
    // A tap before the middle pages back. For example, with pageLeft 10 and width 280 the middle
    // is 150, so a tap at x 100 pages back.
    if (p < middle) step = -step;
    ScrollBy(view, step);
    UpdateScrollBar(window);
    return true;
}

void InitFullScreenDialog(WindowHandle dialog, unsigned) {
    // A desktop has no shell set-up for dialogs (a Done button, full-screen sizing, the input
    // panel): only the full-screen placement is left to do.
    if (!Switches().fullScreen) return;
    const Rect frame = WindowRect(dialog);
    // In full-screen mode the dialog is moved so that its top is at 0.
    MoveAppWindow(dialog, {frame.left, 0, frame.left + frame.right, frame.bottom}, false);
}

}  // namespace lumenta
