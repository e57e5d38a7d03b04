/*
 * Carries out the reading-comfort changes on the App() record and redraws the view to match. Size
 * steps go through the font chooser's size list. Each change that alters the layout takes the top
 * line's anchor before the change and passes it to RefitKeepingTop afterwards, so the same text
 * stays at the top. A theme change applies the theme before reloading the marker pictures and
 * rebuilding the bar, since both take the active theme's colours.
 */
#include "shell/reading_comfort.h"

#include <algorithm>

#include "dialogs/font_chooser.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/desktop_look.h"
#include "platform/window.h"
#include "record/app_state.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/settings.h"
#include "shell/view_menu.h"
#include "store/lesson_store.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/top_anchor.h"
#include "view/vowel_points.h"

namespace lumenta {
namespace {

// Up returns the first listed size above current, scanning from the front; down returns the first
// below it, scanning from the back; with none, current stays.
int StepOnce(int current, int direction) {
    if (direction > 0) {
        for (int size : kChooserSizes)
            if (size > current) return size;
        return current;
    }
    for (auto it = kChooserSizes.rbegin(); it != kChooserSizes.rend(); ++it)
        if (*it < current) return *it;
    return current;
}

}  // namespace

// A bar's pictures and texts are copies made when it is built: a new theme needs a new bar.
void RebuildMenuBar(WindowHandle window) {
    AppState& app = App();
    // Without a bar there is nothing to rebuild, and none is made here.
    if (!app.menuBar) return;
    DestroyCommandBar(app.menuBar);
    app.menuBar = nullptr;
    CreateMenuBar();
    // The new bar starts without checks, so they are set again from the state.
    UpdateReverseCheck(window, 1);
    UpdateBookmarkCheck(window, 1);
    UpdateViewChecks(window);
}

int ZoomedSize(int current, int steps) {
    // The sign of steps picks the direction and its magnitude the count, so 0 steps returns the
    // starting size.
    int size = current > 0 ? current : kDefaultReadingSize;
    for (int i = 0; i < std::abs(steps); ++i) size = StepOnce(size, steps);
    return size;
}

void ZoomBy(WindowHandle window, int steps) { SetReadingSize(window, ZoomedSize(App().fontSpec.size, steps)); }

void SetReadingSize(WindowHandle window, int size) {
    AppState& app = App();
    // An unchanged size costs no relayout.
    if (size == app.fontSpec.size) return;
    app.fontSpec.size = size;
    TextView* view = app.view.get();
    if (!view) return;
    // The anchor is taken while line numbers still match the old font's layout.
    const std::uint16_t anchor = TopLineAnchor(*view);
    SetTextViewFont(view, &app.fontSpec);
    RefitKeepingTop(window, anchor);
}

void ApplyThemeChoice(AppState& app, ThemeId theme) {
    app.comfort.theme = theme;
    SetActiveTheme(theme);
    ApplyThemeColours(ActiveTheme());
}

void ReloadMarkerPictures(AppState& app) {
    for (std::size_t i = 0; i < app.markerBitmaps.size(); ++i) {
        if (app.markerBitmaps[i]) FreeBitmap(app.markerBitmaps[i]);
        app.markerBitmaps[i] = LoadBitmapResource(static_cast<std::uint16_t>(kFirstMarkerBitmap + i));
    }
}

void SetTheme(WindowHandle window, ThemeId theme) {
    AppState& app = App();
    if (theme == app.comfort.theme) return;
    ApplyThemeChoice(app, theme);
    ReloadMarkerPictures(app);
    RebuildMenuBar(window);
    InvalidateWindow(window, nullptr, true);
}

void SetFullScreenView(WindowHandle window, bool on) {
    App().comfort.fullScreen = on;
    SetFullScreen(window, on);
}

void SetPointsShown(WindowHandle window, bool shown) {
    AppState& app = App();
    app.comfort.pointsShown = shown;
    TextView* view = app.view.get();
    // Without laid-out text the flag is only stored.
    if (!view || !view->text) return;
    // The text is loaded from the store again because ShownText edits the stream's bytes, so
    // showing the points needs the stored text.
    ParagraphStream text = LoadRecord(app.lesson);
    if (!text) return;
    const std::uint16_t anchor = TopLineAnchor(*view);
    LayoutText(view, ShownText(app.comfort, std::move(text)), true);
    RefitKeepingTop(window, anchor);
}

void SetColumnLimited(WindowHandle window, bool limited) {
    AppState& app = App();
    app.comfort.columnLimited = limited;
    if (app.view) RefitKeepingTop(window, TopLineAnchor(*app.view));
}

ParagraphStream ShownText(const ReadingComfort& comfort, ParagraphStream text) {
    if (text && !comfort.pointsShown) HideVowelPoints(text.bytes());
    return text;
}

void RefitKeepingTop(WindowHandle window, std::uint16_t anchor) {
    TextView* view = App().view.get();
    if (!view) return;
    const Rect client = ClientRect(window);
    ResizePage(window, client.width(), client.height());
    // The page is laid out at its new width first; only then can the anchor be mapped to a line.
    view->topLine = LineOfAnchor(*view, anchor);
    // The column may have narrowed: the margins beside it are painted too.
    InvalidateWindow(window, nullptr, true);
    UpdateScrollBar(window);
}

}  // namespace lumenta
