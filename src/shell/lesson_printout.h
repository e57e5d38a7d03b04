#pragma once
// Lessons on paper: each laid out by the reading view at the sheet's width, in the reader's
// font and letter base, with the lesson's title above each page and the page's number below.

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/calendar_date.h"
#include "platform/printing.h"
#include "text/font_spec.h"

namespace lumenta {

// The lessons of the days from `first` to `last` (Gregorian, both included): each day's lesson
// once, in the order of the days; days without a lesson give none.
std::vector<int> LessonsOfDays(CalendarDate first, CalendarDate last);

struct PrintLook {
    FontSpec font;  // the reading font and letter base
    bool reverse = false;
    bool pointsShown = true;
};

class LessonPrintout final : public PrintedDocument {
public:
    LessonPrintout(std::vector<int> lessons, const PrintLook& look);

    int Paginate(Surface& surface, const PrintSheet& sheet) override;
    void DrawPrintedPage(Surface& surface, int index) override;

    // Where each page starts, after Paginate: its lesson and the visual line at its top.
    struct Page {
        int lesson = 0;
        std::uint16_t topLine = 0;
    };
    const std::vector<Page>& pages() const { return pages_; }

private:
    std::vector<int> lessons_;
    PrintLook look_;
    PrintSheet sheet_;
    std::vector<Page> pages_;
};

// The look of the reader's own page: App()'s font, direction and points.
PrintLook ReaderPrintLook();

}  // namespace lumenta
