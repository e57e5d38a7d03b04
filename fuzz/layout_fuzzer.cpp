// Arbitrary bytes as a paragraph stream handed to the reading view: layout, drawing, scrolling,
// the highlight and the text given to the clipboard and to assistive tools must stay inside the
// stream and the line array (the sanitizers watch).
#include <cstdint>
#include <cstring>

#include "support/fixed_surface.h"
#include "text/reading_order.h"
#include "view/highlight.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/reading_text.h"
#include "view/text_view.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumenta;
    if (size < 3) return 0;
    // The first bytes pick the page width, the letter base and the highlight.
    const int width = 8 + data[0];
    const int letterBase = data[1] % 3 == 0 ? 97 : data[1] % 3 == 1 ? 224 : 1488;
    const std::uint16_t matchStart = data[2];
    data += 3;
    size -= 3;

    testing::FixedSurface surface(width + 20, 200, 7, {{u'\u05B8', 0}, {u'\u05B0', 0}});
    const Rect page{10, 10, 10 + width, 190};
    FontSpec fontSpec;
    fontSpec.size = 12;
    fontSpec.letterBase = letterBase;
    TextViewOwner view = CreateTextView(&surface, &page, fontSpec, 4);
    if (!view) return 0;
    ReadingOrderText({data, size}, (size & 1) != 0);
    StreamReadingText({data, size});
    ParagraphStream stream = ByteBuffer::Copy({data, size});
    if (!stream && size) return 0;
    if (LayoutText(view.get(), std::move(stream), true) != LayoutStatus::Done) return 0;
    DrawPage(view.get(), true);
    ScrollView(view.get(), 3, 1, true);
    view->matchStart = matchStart;
    view->matchEnd = static_cast<std::uint16_t>(matchStart + 5);
    DrawHighlight(view.get());
    ShownLinesText(view.get());
    ViewCopyText(view.get());
    ScrollToOffset(view.get(), static_cast<std::uint16_t>(size / 2));
    ResizeTextView(view.get(), width / 2 + 1, 100);
    DrawPage(view.get(), false);
    return 0;
}
