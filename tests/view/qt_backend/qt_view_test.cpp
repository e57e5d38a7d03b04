// A page, its highlight and the title banner drawn by the Qt backend with a real Hebrew font,
// checked on the pixels where the engine places them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/qt_image_surface.h"
#include "record/app_state.h"
#include "text/conversion.h"
#include "text/run_drawing.h"
#include "text/width_table.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"
#include "view/title_banner.h"

namespace lumenta {
namespace {

constexpr char16_t kFace[] = u"DejaVu Sans";
constexpr int kSize = 20;
const Rect kPage{10, 8, 250, 208};

// Pixels of blue text drawn on yellow: anywhere on the blend between the two.
bool BlueOnYellow(Rgb p) { return std::abs(int(p.r) - int(p.g)) <= 2 && std::abs(int(p.r) + int(p.b) - 255) <= 6; }
bool Grey(Rgb p) { return p.r == p.g && p.g == p.b; }

std::vector<std::uint8_t> Record(std::uint8_t format, std::uint8_t second, const std::string& text) {
    std::vector<std::uint8_t> bytes;
    bytes.push_back(format);
    bytes.push_back(second);
    for (char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
    return bytes;
}

class QtView : public ::testing::Test {
protected:
    void SetUp() override {
        font_.letterBase = kBaseUnicode;
        std::copy(std::begin(kFace), std::end(kFace), font_.faceName.begin());
        font_.size = kSize;
        view_ = CreateTextView(&surface_, &kPage, font_, 100);
        ASSERT_TRUE(view_);
    }
    void TearDown() override { view_.reset(); }

    // A subtitle, two right-to-left paragraphs with pointed letters and a half-width rule.
    void LayOutLesson() {
        std::vector<std::uint8_t> bytes;
        for (const auto& r : {Record(0xD1, 0, "lkg ebd"), Record(0xB1, 0, "dbe\x16g nlk yaf \x18qa zbd slk"),
                              Record(0xC7, 185, ""), Record(0xB1, 0, "grm ben")})
            bytes.insert(bytes.end(), r.begin(), r.end());
        bytes.resize(bytes.size() + 4, 0);
        ASSERT_EQ(LayoutText(view_.get(), ParagraphStream::Copy(bytes), true), LayoutStatus::Done);
    }

    Rgb At(int x, int y) const { return surface_.PixelAt(x, y); }

    ImageSurface surface_{QSize(260, 220)};
    FontSpec font_;  // the view's, for its whole life
    TextViewOwner view_;
};

TEST_F(QtView, HighlightIsYellowBehindBlueTextAtTheMatch) {
    LayOutLesson();
    // The match: the second line record's run from its third code, four codes long.
    const LineRecord line = view_->lines[1];
    ASSERT_GT(line.length, 7);
    view_->matchStart = static_cast<std::uint16_t>(line.offset + 2);
    view_->matchEnd = static_cast<std::uint16_t>(line.offset + 6);
    ASSERT_EQ(DrawPage(view_.get(), true), 0);

    SelectStyleFont(view_.get(), line.flags);
    int before = 0x7FFF, count = 2, width = 0x7FFF, codes = 4;
    MeasureRunWithTable(view_->widths, view_->text.data() + line.offset, before, count);
    MeasureRunWithTable(view_->widths, view_->text.data() + line.offset + 2, width, codes);
    const int y = kPage.top + view_->lines[0].height * 2;  // the subtitle has space after
    const int left = line.x + before, right = left + width;
    ASSERT_GT(width, 0);

    int blue = 0;
    for (int py = y - 1; py < y + line.height + 1; ++py)
        for (int px = left; px < right; ++px) {
            ASSERT_TRUE(BlueOnYellow(At(px, py))) << px << "," << py;
            blue += At(px, py).b > 128;
        }
    EXPECT_GT(blue, 20) << "the match's letters are drawn";
    for (int px = left; px < right; ++px) EXPECT_EQ(At(px, y - 1), kYellow);
    EXPECT_NE(At(left - 1, y - 1), kYellow);
    EXPECT_NE(At(right, y - 1), kYellow);
    // The rest of the line stays black on white.
    for (int py = y; py < y + line.height; ++py)
        for (int px = line.x; px < left; ++px) ASSERT_TRUE(Grey(At(px, py))) << px << "," << py;
}

TEST_F(QtView, RulesAreOnePixelHigh) {
    LayOutLesson();
    ASSERT_EQ(DrawPage(view_.get(), true), 0);
    int y = kPage.top;
    for (int j = 0; j < view_->lineCount; ++j) {
        const LineRecord& line = view_->lines[j];
        if (IsRuleLine(line)) {
            const int middle = y + line.height / 2;
            EXPECT_EQ(line.width, kPage.width() / 2);
            for (int px = line.x; px < line.x + line.width; ++px) ASSERT_EQ(At(px, middle), kBlack) << px;
            for (int px = line.x; px < line.x + line.width; ++px) {
                ASSERT_EQ(At(px, middle - 1), kWhite) << px;
                ASSERT_EQ(At(px, middle + 1), kWhite) << px;
            }
            EXPECT_EQ(At(line.x - 1, middle), kWhite);
            EXPECT_EQ(At(line.x + line.width, middle), kWhite);
            return;
        }
        y += line.height * ((line.flags & kFormatSpaceAfter) ? 2 : 1);
    }
    FAIL() << "no rule on the page";
}

TEST_F(QtView, BannerFramesStandWhereTheyBelong) {
    LayOutLesson();
    ASSERT_EQ(DrawPage(view_.get(), true), 0);
    DrawTitleBanner(view_.get());

    // The banner's font and the subtitle's width, as the banner takes them.
    PlatformFont* kept = SelectStyleFont(view_.get(), 2);
    const int hT = surface_.GetTextMetrics().height;
    int headingWidth = kPage.width(), count = 7;
    {
        RightToLeftRun base(TextContextOf(*view_));
        MeasureRun(surface_, view_->text.data() + 2, headingWidth, count);
    }
    surface_.SelectFont(kept);
    const int b = headingWidth + 2 * hT + 8;
    const int left = kPage.left + (kPage.width() - b) / 2, right = left + b;
    const int top = kPage.bottom - hT - 12, bottom = kPage.bottom - 2;

    const std::vector<Rgb> rings{kRed, kRed, kWhite, kBlue, kBlue, kYellow};
    const int midX = left + 5 + 2, midY = (top + bottom) / 2;
    for (int i = 0; i < int(rings.size()); ++i) {
        EXPECT_EQ(At(midX, top + i), rings[i]) << "top " << i;
        EXPECT_EQ(At(midX, bottom - 1 - i), rings[i]) << "bottom " << i;
        EXPECT_EQ(At(left + i, midY), rings[i]) << "left " << i;
        EXPECT_EQ(At(right - 1 - i, midY), rings[i]) << "right " << i;
    }
    EXPECT_NE(At(midX, bottom), kRed);
    EXPECT_NE(At(left - 1, midY), kRed);
    // The inside is yellow where the heading does not reach, and the heading is red.
    for (int py = top + 5; py < bottom - 5; ++py) ASSERT_EQ(At(left + 6, py), kYellow) << py;
    int red = 0;
    for (int py = top + 5; py < bottom - 5; ++py)
        for (int px = left + 5; px < right - 5; ++px) {
            const Rgb p = At(px, py);
            ASSERT_TRUE(p.b == 0 && p.r == 255) << px << "," << py;  // red on yellow only
            red += p.g < 128;
        }
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace lumenta
