// The view's text for the clipboard and for assistive tools.

#include "view/view_fixture.h"

#include "view/page_drawing.h"
#include "view/reading_text.h"

namespace lumenta {
namespace {

using testing::kPlainLeftAfter;
using testing::kRtlRight;
using testing::kRtlRightAfter;
using testing::kRuleCentre;
using testing::MakeStream;
using testing::Para;

class ReadingText : public testing::ViewTest {};

const std::vector<Para> kParagraphs = {
    {kRtlRightAfter, 0, "ba dc"},                                                            // two words, right to left
    {kRuleCentre, 0xD2, ""},       {kPlainLeftAfter, 0, "A note (1)."}, {kRtlRight, 0, ""},  // empty: no line
    {kRtlRight, 0xC0, "fe hg ji"},  // its first word hangs in a strip
};

TEST_F(ReadingText, StreamIsEveryTextRecordOnItsOwnLine) {
    const ParagraphStream stream = MakeStream(kParagraphs);
    EXPECT_EQ(StreamReadingText(stream.bytes()),
              u"\u05D2\u05D3 \u05D0\u05D1\n"
              u"A note (1).\n"
              u"\u05D8\u05D9 \u05D6\u05D7 \u05D4\u05D5\n");
}

TEST_F(ReadingText, ParagraphAtAnOffsetAnywhereInItsRecord) {
    const ParagraphStream stream = MakeStream(kParagraphs);
    const std::uint16_t note = testing::TextOffset(kParagraphs, 2);
    for (int offset : {note - 2, note + 0, note + 10, note + 11})
        EXPECT_EQ(ParagraphReadingTextAt(stream.bytes(), static_cast<std::uint16_t>(offset)), u"A note (1).\n")
            << offset;
    EXPECT_EQ(ParagraphReadingTextAt(stream.bytes(), testing::TextOffset(kParagraphs, 1)), u"") << "a rule";
    EXPECT_EQ(ParagraphReadingTextAt(stream.bytes(), 60000), u"") << "past the end";
}

TEST_F(ReadingText, CopyIsTheMatchsParagraphOrTheWholeText) {
    MakeView(200, 400);
    ASSERT_EQ(Lay(kParagraphs), LayoutStatus::Done);
    EXPECT_EQ(ViewCopyText(view.get()), StreamReadingText(view->text.bytes()));
    view->matchStart = testing::TextOffset(kParagraphs, 0) + 1;
    view->matchEnd = view->matchStart + 2;
    EXPECT_EQ(ViewCopyText(view.get()), u"\u05D2\u05D3 \u05D0\u05D1\n");
    EXPECT_EQ(ViewCopyText(nullptr), u"");
}

TEST_F(ReadingText, ShownLinesReadInOrderWithTheHangingWordFirst) {
    // Forty pixels wide: four letters a line, so every word is a line of its own.
    MakeView(40, 400);
    ASSERT_EQ(Lay(kParagraphs), LayoutStatus::Done);
    DrawPage(view.get(), true);
    const std::u16string all = ShownLinesText(view.get());
    EXPECT_EQ(all,
              u"\u05D2\u05D3\n\u05D0\u05D1\n"
              u"A\nnote\n(1).\n"
              u"\u05D8\u05D9 \u05D6\u05D7\n\u05D4\u05D5\n")
        << "the hanging word opens its paragraph's first line";

    // A page of three lines from the third visual line (the empty line after the first
    // paragraph, the rule, then "A"): what it shows, nothing more.
    MakeView(40, 60);
    ASSERT_EQ(Lay(kParagraphs), LayoutStatus::Done);
    view->topLine = 2;
    DrawPage(view.get(), true);
    EXPECT_EQ(ShownLinesText(view.get()), u"A\n") << "an empty line and a rule are no text";
    EXPECT_EQ(ShownLinesText(nullptr), u"");
}

}  // namespace
}  // namespace lumenta
