#include "view/printed_page.h"

#include <algorithm>

#include "platform/theme.h"
#include "text/conversion.h"
#include "text/run_drawing.h"
#include "view/page_drawing.h"
#include "view/title_banner.h"

namespace lumenta {
namespace {

constexpr int kHeadingStyle = 0x302;  // the banner's small style

int VisualLines(const LineRecord& line) { return (line.flags & kFormatSpaceAfter) ? 2 : 1; }

}  // namespace

std::vector<std::uint16_t> PageTopLines(const TextView& view) {
    std::vector<std::uint16_t> tops;
    if (!view.lines) return tops;
    int room = 0;
    int visual = 0;
    bool pageHasLines = false;
    for (int j = 0; j < view.lineCount && view.lines[j].flags != 0; ++j) {
        const LineRecord& line = view.lines[j];
        // A line taller than the whole page still gets a page of its own rather than none.
        if (tops.empty() || (room < line.height && pageHasLines)) {
            tops.push_back(static_cast<std::uint16_t>(visual));
            room = view.pageHeight;
            pageHasLines = false;
        }
        room -= line.height * VisualLines(line);
        pageHasLines = true;
        visual += VisualLines(line);
    }
    return tops;
}

void DrawPageFrom(TextView& view, std::uint16_t top) {
    // A top line within the text is kept as it is: the last page starts where the one before
    // it ended, not where a screen would scroll back to fill itself.
    view.topLine = top;
    DrawPage(&view, false);
}

int DrawHeadingLine(TextView& view, const Rect& box) {
    if (!view.text) return 0;
    const Headings headings = ExtractHeadings(view.text.bytes());
    HeadingRef heading = headings.title.format != 0 ? headings.title : headings.subtitle;
    if (heading.format == 0 || box.empty()) return 0;
    Surface& dc = view.dc;
    const StyleFontScope font(view, kHeadingStyle);
    const bool rightToLeft = (heading.format & kFormatRightToLeft) != 0;
    const RightToLeftRun base(TextContextOf(view), rightToLeft);
    if (!rightToLeft) SharedConversionBuffer().base = kBaseLetterCode;
    const int height = dc.GetTextMetrics().height;
    int width = box.width();
    int count = static_cast<int>(heading.length);
    MeasureRun(dc, heading.text, width, count);
    if (count > 0)
        DrawRunColoured(dc, heading.text, count, box.left + (box.width() - width) / 2, box.top, width, height,
                        ActiveTheme().text, ActiveTheme().page);
    SharedConversionBuffer().base = kBaseLetterCode;
    return height;
}

}  // namespace lumenta
