/*
 * Prints lessons. LessonsOfDays turns a range of dates into the lessons to print. LessonPrintout
 * lays out each lesson once to count its pages, then lays out a page's lesson again to draw that
 * page. Both passes run under PaperTheme, so the Light theme's colours are used. Paginate must run
 * before DrawPrintedPage, which uses the sheet and the page list that Paginate stores.
 */
#include "shell/lesson_printout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "calendar/gregorian.h"
#include "calendar/lesson_schedule.h"
#include "platform/theme.h"
#include "record/app_state.h"
#include "store/lesson_store.h"
#include "view/line_layout.h"
#include "view/printed_page.h"
#include "view/vowel_points.h"

namespace lumenta {
namespace {

constexpr int kMarginStyle = 0x302;  // the banner's small style: title and page number

// Paper is white whatever the screen's theme: the Light theme while a page is made.
class PaperTheme {
public:
    // The theme in use is kept and restored by the destructor, even on an early return.
    PaperTheme() : kept_(ActiveTheme().id) { SetActiveTheme(ThemeId::Light); }
    ~PaperTheme() { SetActiveTheme(kept_); }
    PaperTheme(const PaperTheme&) = delete;
    PaperTheme& operator=(const PaperTheme&) = delete;

private:
    ThemeId kept_;
};

// One lesson laid out on a sheet: the text between the title line and the number line.
struct SheetLayout {
    // Null when the lesson could not be loaded or laid out.
    TextViewOwner view;
    Rect heading;
    Rect number;
};

SheetLayout LayOut(Surface& dc, const PrintSheet& sheet, int lesson, const PrintLook& look) {
    SheetLayout laid;
    const Rect& body = sheet.body;
    laid.view = CreateTextView(&dc, &body, look.font, 0);
    if (!laid.view) return laid;
    TextView& view = *laid.view;
    view.reverse = look.reverse;
    int line = 0;
    {
        const StyleFontScope font(view, kMarginStyle);
        line = dc.GetTextMetrics().height;
    }
    // The band for the title and the number is one and a half lines. With a 40-pixel line the band
    // is 60, and the text gets the body height less 120, never less than 0.
    const int band = line + line / 2;
    laid.heading = Rect{body.left, body.top, body.right, body.top + line};
    laid.number = Rect{body.left, body.bottom - line, body.right, body.bottom};
    view.pageLeft = body.left;
    view.pageWidth = body.width();
    view.pageTop = body.top + band;
    view.pageHeight = std::max(0, body.height() - 2 * band);
    ParagraphStream text = LoadRecord(lesson);
    if (!text) {
        laid.view.reset();
        return laid;
    }
    // Vowel points are hidden in the loaded bytes before layout, so they take no room on the page.
    if (!look.pointsShown) HideVowelPoints(text.bytes());
    if (LayoutText(laid.view.get(), std::move(text), false) != LayoutStatus::Done) laid.view.reset();
    return laid;
}

}  // namespace

std::vector<int> LessonsOfDays(CalendarDate first, CalendarDate last) {
    std::vector<int> lessons;
    const std::int32_t end = AbsoluteFromGregorian(last);
    // Walks every absolute day from first to last. When last is before first the list is empty.
    for (std::int32_t day = AbsoluteFromGregorian(first); day <= end; ++day) {
        const int lesson = LessonForDay(day);
        // Lesson 0 means the day has none. The linear search keeps each lesson at its first day's
        // place.
        if (lesson != 0 && std::find(lessons.begin(), lessons.end(), lesson) == lessons.end())
            lessons.push_back(lesson);
    }
    return lessons;
}

LessonPrintout::LessonPrintout(std::vector<int> lessons, const PrintLook& look)
    : lessons_(std::move(lessons)), look_(look) {}

int LessonPrintout::Paginate(Surface& surface, const PrintSheet& sheet) {
    const PaperTheme paper;
    sheet_ = sheet;
    // Pages from an earlier Paginate are dropped. Lessons that fail to lay out add no pages, so
    // the count can fall short of the lessons.
    pages_.clear();
    for (int lesson : lessons_) {
        const SheetLayout laid = LayOut(surface, sheet_, lesson, look_);
        if (!laid.view) continue;
        // Each page records its lesson and the visual line at its top.
        for (std::uint16_t top : PageTopLines(*laid.view)) pages_.push_back({lesson, top});
    }
    return static_cast<int>(pages_.size());
}

void LessonPrintout::DrawPrintedPage(Surface& surface, int index) {
    // An index out of range draws nothing.
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    const PaperTheme paper;
    const Page& page = pages_[static_cast<std::size_t>(index)];
    // The page's lesson is laid out again with the stored sheet, so each page draws the same lines
    // that pagination counted.
    const SheetLayout laid = LayOut(surface, sheet_, page.lesson, look_);
    if (!laid.view) return;
    TextView& view = *laid.view;
    const Rgb keptText = surface.SetTextColour(ActiveTheme().text);
    const BackgroundMode keptMode = surface.SetBackgroundMode(BackgroundMode::Transparent);
    DrawHeadingLine(view, laid.heading);
    const int line = laid.heading.height();
    // A rule one pixel thick, a quarter line below the title.
    surface.FillRect({laid.heading.left, laid.heading.bottom + line / 4, laid.heading.right,
                      laid.heading.bottom + line / 4 + 1},
                     ActiveTheme().text);
    DrawPageFrom(view, page.topLine);
    {
        const StyleFontScope font(view, kMarginStyle);
        surface.SetTextColour(ActiveTheme().text);
        // For example, index 2 of 12 pages prints "3 / 12".
        const std::string number = std::to_string(index + 1) + " / " + std::to_string(pages_.size());
        surface.DrawTextCentred(std::u16string(number.begin(), number.end()), laid.number);
    }
    // The saved text colour and background mode are put back in reverse order.
    surface.SetBackgroundMode(keptMode);
    surface.SetTextColour(keptText);
}

PrintLook ReaderPrintLook() {
    const AppState& app = App();
    PrintLook look;
    look.font = app.fontSpec;
    look.reverse = (app.flags & kFlagReverse) != 0;
    look.pointsShown = app.comfort.pointsShown;
    return look;
}

}  // namespace lumenta
