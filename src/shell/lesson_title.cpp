#include "shell/lesson_title.h"

#include <span>

#include "shell/utf_text.h"
#include "store/lesson_store.h"
#include "text/reading_order.h"
#include "view/title_banner.h"

namespace lumenta {

std::string LessonTitleUtf8(int lesson) {
    const ParagraphStream stream = LoadRecord(lesson);
    if (!stream) return {};
    const Headings headings = ExtractHeadings(stream.bytes());
    // A lesson without a title record is named by its subtitle, as its banner shows it.
    const HeadingRef& title = headings.title.text ? headings.title : headings.subtitle;
    if (!title.text || title.length == 0) return {};
    const bool rightToLeft = title.format == kTitleFormatRightToLeft || title.format == kSubtitleFormatRightToLeft;
    return Utf8FromUtf16(ReadingOrderText(std::span(title.text, title.length), rightToLeft));
}

}  // namespace lumenta
