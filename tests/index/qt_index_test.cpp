// The index view drawn by the Qt backend with a real font and the program's own markers,
// checked on its pixels.

#include "shell/main_window_fixture.h"

#include "index/index_view.h"
#include "platform/bitmap.h"
#include "platform/qt/qt_image_surface.h"
#include "text/conversion.h"

namespace lumenta {
namespace {

constexpr int kWidth = 240;

// The markers as they must come out, rows from the top; # black, . white.
constexpr const char* kPlusBox[9] = {"#########", "#.......#", "#...#...#", "#...#...#", "#.#####.#",
                                     "#...#...#", "#...#...#", "#.......#", "#########"};
constexpr const char* kMinusBox[9] = {"#########", "#.......#", "#.......#", "#.......#", "#.#####.#",
                                      "#.......#", "#.......#", "#.......#", "#########"};
constexpr const char* kPage[9] = {".#####...", ".#...##..", ".#.#.###.", ".#.....#.", ".#.###.#.",
                                  ".#.....#.", ".#.###.#.", ".#.....#.", ".#######."};

// Builds one index record: the key as two bytes with the low byte first, then the format and
// indent bytes, then the text's bytes and a closing zero. For key 0x4005 the record starts 0x05,
// 0x40.
std::vector<std::uint8_t> Record(std::uint16_t key, std::uint8_t format, std::uint8_t indent, const std::string& text) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(key & 0xFF), static_cast<std::uint8_t>(key >> 8), format,
                                    indent};
    for (char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
    return bytes;
}

class QtIndex : public testing::MainWindowTest {
protected:
    // Builds a 240 by 200 view in 20-point DejaVu Sans, lays out four records and paints them
    // once, so every test reads the same finished pixels.
    void SetUp() override {
        testing::MainWindowTest::SetUp();
        IndexViewContext context;
        context.face = u"DejaVu Sans";
        context.size = 20;
        context.text.letterBase = kBaseUnicode;
        for (std::uint16_t i = 0; i < 3; ++i) {
            // Loads the three marker bitmaps from resource numbers 201, 202 and 203 into slots 0
            // to 2. A missing one stops SetUp at once.
            context.markers[i] = LoadBitmapResource(static_cast<std::uint16_t>(201 + i));
            ASSERT_NE(context.markers[i], nullptr);
        }
        // Keeps a copy of the handles so TearDown can free them, since the view only received them
        // inside its context.
        markers_ = context.markers;
        const Rect rect{0, 0, kWidth, 200};
        view_ = IndexViewCreate(&surface_, &rect, context, 10);
        std::vector<std::uint8_t> bytes;
        // A collapsed heading, an expanded one, a link under it, and a small plain entry.
        for (const auto& r : {Record(0xBFFE, 0x8C, 1, "mixeyiy"), Record(0xBFFB, 0xCC, 1, "mixeyiy"),
                              Record(0x4005, 0x81, 2, "dkq"), Record(0x0007, 0x82, 2, "dkq")})
            bytes.insert(bytes.end(), r.begin(), r.end());
        // Five zero bytes follow the last record's closing zero, and with them the layout must
        // finish with Done.
        bytes.insert(bytes.end(), 5, 0);
        ASSERT_EQ(IndexViewLayout(view_.get(), ByteBuffer::Copy(bytes), false), IndexStatus::Done);
        // Paint runs only after the layout has succeeded, on the lines that layout produced.
        ASSERT_EQ(IndexViewPaint(view_.get()), IndexStatus::Done);
    }
    void TearDown() override {
        // The view is destroyed before the bitmaps it was given are freed, and both go before the
        // window fixture is torn down.
        view_.reset();
        for (BitmapHandle bitmap : markers_) FreeBitmap(bitmap);
        testing::MainWindowTest::TearDown();
    }

    // The top of shown line i as paint placed it.
    int LineTop(std::size_t i) const {
        int y = 0;
        for (std::size_t j = 0; j < i; ++j) y += view_->lines[j].height;
        return y;
    }

    void ExpectMarker(std::size_t i, const char* const (&rows)[9]) {
        const IndexLine& line = view_->lines[i];
        // The marker starts 4 pixels right of the text's end and is centred in the line's height,
        // but never above its top: a height of 24 gives y0 = top + 7.
        const int x0 = LineLeft(line) + line.width + 4;
        const int y0 = LineTop(i) + std::max(0, (line.height - 9) / 2);
        // All 81 pixels must match exactly, so any scaling or smoothing of a marker fails.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(surface_.PixelAt(x0 + x, y0 + y), rows[y][x] == '#' ? kBlack : kWhite)
                    << "line " << i << " row " << y << " column " << x;
    }

    // Columns of the line's band that have ink, left of its marker.
    std::pair<int, int> InkColumns(std::size_t i) const {
        const IndexLine& line = view_->lines[i];
        // Starts from an empty range, with left past the right edge and right at -1, which stays
        // as is if the band has no ink.
        int left = kWidth, right = -1;
        // Scans the whole band up to 2 pixels past the text's end, stopping short of the marker,
        // which starts 4 pixels past it.
        for (int y = LineTop(i); y < LineTop(i) + line.height; ++y)
            for (int x = 0; x < LineLeft(line) + line.width + 2; ++x)
                if (surface_.PixelAt(x, y) != kWhite) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, right};
    }

    int Count(std::size_t i, bool (*match)(Rgb)) const {
        int n = 0;
        for (int y = LineTop(i); y < LineTop(i) + view_->lines[i].height; ++y)
            for (int x = 0; x < kWidth - 13; ++x) n += match(surface_.PixelAt(x, y));
        return n;
    }

    // Has the same size as the view's rectangle set in SetUp, at origin 0,0.
    ImageSurface surface_{QSize(kWidth, 200)};
    IndexViewOwner view_;
    std::array<BitmapHandle, 3> markers_{};
};

TEST_F(QtIndex, MarkersArePixelForPixelTheTable) {
    // Each of the four records lays out into exactly one line here, so line i is record i.
    ASSERT_EQ(view_->lineCount, 4);
    // The collapsed heading must carry the plus box, the expanded one the minus box, and both
    // other entries the page.
    ExpectMarker(0, kPlusBox);
    ExpectMarker(1, kMinusBox);
    ExpectMarker(2, kPage);
    ExpectMarker(3, kPage);
}

TEST_F(QtIndex, HeadingsAreBlueAndOtherEntriesBlackNeverNavy) {
    // A navy pixel, with blue from 100 to 150 and red and green under 40, counts as neither blue
    // nor black, so it needs its own check.
    const auto blue = [](Rgb p) { return p.b > 150 && p.r < 90 && p.g < 90; };
    const auto navy = [](Rgb p) { return p.b >= 100 && p.b <= 150 && p.r < 40 && p.g < 40; };
    const auto black = [](Rgb p) { return p.r < 60 && p.g < 60 && p.b < 60; };
    EXPECT_GT(Count(0, blue), 40);
    EXPECT_EQ(Count(0, black), 0);
    EXPECT_GT(Count(2, black), 10);
    EXPECT_EQ(Count(2, blue), 0);
    EXPECT_GT(Count(3, black), 5) << "a smaller entry is black too";
    EXPECT_EQ(Count(3, navy), 0);
}

TEST_F(QtIndex, TextEndsAtItsIndentationFromTheRightEdge) {
    for (std::size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        const IndexLine& line = view_->lines[i];
        const int indentation = i == 0 ? 13 : 26;
        EXPECT_EQ(LineLeft(line) + line.width, kWidth - indentation);
        const auto [left, right] = InkColumns(i);
        EXPECT_LE(right, kWidth - indentation);
        EXPECT_GE(right, kWidth - indentation - 4) << "the last letter's ink reaches the end";
        // Allows ink to start up to one column left of the line's left edge.
        EXPECT_GE(left, LineLeft(line) - 1);
    }
}

}  // namespace
}  // namespace lumenta
