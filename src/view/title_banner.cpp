/*
 * Finds the lesson's title and subtitle at the head of a paragraph stream and draws them in a
 * framed banner at the bottom of the page. DrawTitleBanner first measures each heading and keeps
 * in its HeadingRef the codes and width that fit. It then draws the frames and the headings
 * centred, one line each. HeadingBase sets conversion for each heading's direction, and the base
 * returns to kBaseLetterCode at the end.
 */
#include "view/title_banner.h"

#include <algorithm>

#include "platform/theme.h"
#include "text/conversion.h"
#include "text/run_drawing.h"

namespace lumenta {
namespace {

// 0x02 is kStyleSmall and 0x300 holds both colour bits, so SelectStyleFont sets theme.small.
inline constexpr int kBannerStyle = 0x302;  // the small style, with its navy text colour

HeadingRef HeadingOf(const ParagraphRecord& record) {
    return HeadingRef{static_cast<std::uint32_t>(record.text.size()), 0, record.format, record.text.data()};
}

bool Present(const HeadingRef& heading) { return heading.format != 0; }

// Left-to-right headings convert one to one; right-to-left ones with the user's letter base.
class HeadingBase {
public:
    HeadingBase(const TextView& view, const HeadingRef& heading)
        : run_(TextContextOf(view), (heading.format & kFormatRightToLeft) != 0) {
        if (!(heading.format & kFormatRightToLeft)) SharedConversionBuffer().base = kBaseLetterCode;
    }

private:
    RightToLeftRun run_;
};

}  // namespace

Headings ExtractHeadings(std::span<const std::uint8_t> stream) {
    Headings headings;
    // Without a title, the first record is checked as a subtitle.
    auto record = ReadParagraph(stream, 0);
    if (record && (record->format == kTitleFormatLeftToRight || record->format == kTitleFormatRightToLeft)) {
        headings.title = HeadingOf(*record);
        record = ReadParagraph(stream, record->next());
    }
    if (record && (record->format == kSubtitleFormatLeftToRight || record->format == kSubtitleFormatRightToLeft))
        headings.subtitle = HeadingOf(*record);
    return headings;
}

void DrawFrame(Surface& dc, Rect& rect, Rgb colour, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        dc.FrameRect(rect, colour);
        rect = Rect{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    }
}

void DrawTitleBanner(TextView* view) {
    if (!view || !view->text) return;
    Headings headings = ExtractHeadings(view->text.bytes());
    HeadingRef* const order[] = {&headings.title, &headings.subtitle};
    if (!Present(headings.title) && !Present(headings.subtitle)) return;
    Surface& dc = view->dc;
    const StyleFontScope font(*view, kBannerStyle);
    const int lines = Present(headings.title) && Present(headings.subtitle) ? 2 : 1;
    const int lineHeight = dc.GetTextMetrics().height;
    int widest = 0;
    for (HeadingRef* heading : order) {
        if (!Present(*heading)) continue;
        HeadingBase base(*view, *heading);
        int width = view->pageWidth;
        int count = static_cast<int>(heading->length);
        MeasureRun(dc, heading->text, width, count);
        // Measuring within the page width leaves what fits in count and width; negative results
        // are kept at 0.
        heading->length = static_cast<std::uint32_t>(std::max(0, count));
        heading->width = static_cast<std::uint32_t>(std::max(0, width));
        widest = std::max(widest, width);
    }
    // With widest 100 and lineHeight 14, the banner is 100+28+8 = 136 pixels, never wider than the
    // page.
    const int bannerWidth = std::min(widest + 2 * lineHeight + 8, view->pageWidth);
    const int left = view->pageLeft + (view->pageWidth - bannerWidth) / 2;
    const int bottom = view->pageTop + view->pageHeight;
    // The frames take five pixels a side. For two lines of 14, the box is 38 high and leaves 28
    // inside, one row per heading.
    Rect box{left, bottom - lineHeight * lines - 12, left + bannerWidth, bottom - 2};
    const Theme& theme = ActiveTheme();
    DrawFrame(dc, box, theme.bannerOuter, 2);
    DrawFrame(dc, box, theme.bannerMiddle, 1);
    DrawFrame(dc, box, theme.bannerInner, 2);
    dc.FillRect(box, theme.bannerBack);
    for (HeadingRef* heading : order) {
        // Skips an absent heading, or one of which nothing fit.
        if (heading->length == 0) continue;
        HeadingBase base(*view, *heading);
        const int width = static_cast<int>(heading->width);
        DrawRunColoured(dc, heading->text, static_cast<int>(heading->length), box.left + (box.width() - width) / 2,
                        box.top, width, lineHeight, theme.bannerText, theme.bannerBack);
        box.top += lineHeight;
    }
    SharedConversionBuffer().base = kBaseLetterCode;
}

}  // namespace lumenta
