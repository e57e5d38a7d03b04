/*
 * Draws Hebrew text through the Qt back end into an image surface and checks the resulting pixels.
 * It covers where points land on their letters, that drawing stays inside its rectangle, that
 * characters go out in stored order, and that glyphs held and drawn together match glyphs drawn
 * one by one. It also covers how underline and background modes paint, and how QtFont measures,
 * falls back and shares faces. QtText selects a 40-pixel face, builds its width table and switches
 * the shared conversion buffer to a Unicode context for each test, restoring it afterwards. Ink
 * and Difference reduce an image to the box and count of non-white or changed pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_image_surface.h"
#include "text/conversion.h"
#include "text/letter_code.h"
#include "text/run_drawing.h"
#include "text/width_table.h"

namespace lumenta {
namespace {

using Codes = std::vector<std::uint8_t>;

// The face the fixture needs; SetUp skips the test when it is not installed.
constexpr char16_t kHebrewFace[] = u"DejaVu Sans";

// Columns and rows that hold anything but white.
struct Ink {
    // Starts as an inverted box so the first inked pixel sets all four edges. right and bottom end
    // up one past the last inked column and row.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, pixels = 0;
    bool empty() const { return pixels == 0; }
    // Trace: left 10 and right 20 give (10 + 20 + 1) / 2 = 15.5.
    double centreX() const { return (left + right + 1) / 2.0; }
};

// A null area means the whole image; any other area is first clipped to the image. Only exact
// white counts as empty, so antialiased edges count as ink.
Ink InkOf(const QImage& image, const QRect& area = {}) {
    const QRect r = area.isNull() ? image.rect() : area & image.rect();
    Ink ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x + 1);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y + 1);
            ++ink.pixels;
        }
    return ink;
}

// Pixels where two images differ.
Ink Difference(const QImage& a, const QImage& b) {
    Ink ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x + 1);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y + 1);
            ++ink.pixels;
        }
    return ink;
}

class QtText : public ::testing::Test {
protected:
    // The shared buffer outlives each test, so its context is saved here and restored in TearDown.
    // kBaseUnicode makes runs draw their units as given.
    void SetUp() override {
        saved_ = SharedConversionBuffer().context;
        SharedConversionBuffer().context = TextContext{kBaseUnicode, false};
        if (!UseFace(kHebrewFace)) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // base is not saved but set back to kBaseLetterCode, the value it holds before any
    // right-to-left run.
    void TearDown() override {
        SharedConversionBuffer().context = saved_;
        SharedConversionBuffer().base = kBaseLetterCode;
    }

    // Selects a 40-pixel font of `face` and builds its width table; false when it is missing.
    bool UseFace(const std::u16string& face) {
        // The old font is replaced, and the table is marked unbuilt and rebuilt from the surface,
        // so the widths belong to the new face.
        font_ = std::make_unique<QtFont>(FontRequest{face, 40});
        surface_.SelectFont(font_.get());
        MarkUnbuilt(table_);
        BuildWidthTable(surface_, table_, false, kBaseUnicode);
        return font_->matchesRequest();
    }

    // Clears the whole surface to white before drawing and returns a copy, so two runs can be
    // compared after the surface is reused.
    QImage Pointed(const Codes& run, const Rect& rect) {
        surface_.FillRect({0, 0, surface_.width(), surface_.height()}, kWhite);
        DrawPointedRun(surface_, table_, run.data(), static_cast<int>(run.size()), rect);
        return surface_.image().copy();
    }
    // The width table starts at code 16, so code 98 reads widths[82].
    int WidthOf(std::uint8_t code) const { return table_.widths[code - 16]; }

    ImageSurface surface_{QSize(240, 60)};
    std::unique_ptr<QtFont> font_;
    WidthTable table_;

private:
    TextContext saved_;
};

struct PointCase {
    const char* name;
    Codes run;       // one point or holam with the letter that carries it
    bool holamEdge;  // the point sits on the letter's left edge instead of over its middle
};

class PointCases : public QtText, public ::testing::WithParamInterface<PointCase> {};

// The point's ink is the difference between the run drawn with and without its point codes. The
// check requires it to stay within rect vertically. Otherwise it must be centred on the carrying
// letter within 1.5 pixels, or, for holam, lie between 2 pixels left and 3 pixels right of the
// letter's left edge.
TEST_P(PointCases, PointInkSitsInsideItsLettersBox) {
    const PointCase& c = GetParam();
    const Rect rect{20, 5, 220, 55};
    Codes bare;  // the same letters with the points taken out, or the combined form's letter alone
    // Code 89 is holam with lamed-dagesh and 79 is the lamed-dagesh alone, so swapping them
    // removes just the point.
    for (std::uint8_t code : c.run)
        if (!IsPointCode(code)) bare.push_back(code == 89 ? 79 : code);
    // Fonts put a point's ink left of, right of or on its origin; each must land on its letter.
    for (const std::u16string face : {u"DejaVu Sans", u"Frank Ruehl CLM", u"David CLM", u"Ezra SIL"}) {
        SCOPED_TRACE(QString::fromStdU16String(face).toStdString());
        // Faces that are not installed are skipped, so only the ones present are checked.
        if (!UseFace(face)) continue;
        const QImage with = Pointed(c.run, rect);
        const QImage without = Pointed(bare, rect);
        const Ink point = Difference(with, without);
        ASSERT_FALSE(point.empty());
        // The carrying letter is the last letter code of the run: it stands at the right edge.
        const std::uint8_t letter = c.run.back();
        // Trace: rect.right 220 minus a 25-pixel letter puts the letter's left edge at 195.
        const int letterLeft = rect.right - WidthOf(letter);
        EXPECT_GE(point.top, rect.top);
        EXPECT_LE(point.bottom, rect.bottom);
        if (c.holamEdge) {
            EXPECT_GE(point.left, letterLeft - 2);
            EXPECT_LE(point.right, letterLeft + 3);
        } else {
            EXPECT_GE(point.left, letterLeft);
            EXPECT_LE(point.right, rect.right);
            EXPECT_NEAR(point.centreX(), letterLeft + WidthOf(letter) / 2.0, 1.5);
        }
    }
}

// Each case pairs one point code with its letter. The exception is {89}, a combined code that is
// checked alone. In the segol case 98 comes first, so the carrying letter is not the run's first.
INSTANTIATE_TEST_SUITE_P(Points, PointCases,
                         ::testing::Values(PointCase{"QamatsUnderBet", {22, 98}, false},
                                           PointCase{"HiriqUnderMem", {21, 110}, false},
                                           PointCase{"ShevaUnderLamedWithDagesh", {27, 79}, false},
                                           PointCase{"SegolUnderAlefAfterAnotherLetter", {98, 25, 97}, false},
                                           PointCase{"HolamOnKafWithDagesh", {31, 78}, true},
                                           PointCase{"HolamOfLamedWithDagesh", {89}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtText, APointedRunDrawsNothingOutsideItsRectangle) {
    const Rect rect{30, 10, 200, 50};
    // Bet with qamats, alef with segol, final kaf with qamats, kaf with dagesh and holam.
    const QImage image = Pointed({31, 78, 16, 25, 97, 22, 98}, rect);
    const Ink all = InkOf(image);
    ASSERT_FALSE(all.empty());
    EXPECT_GE(all.left, rect.left);
    EXPECT_LE(all.right, rect.right);
    EXPECT_GE(all.top, rect.top);
    EXPECT_LE(all.bottom, rect.bottom);
    // Ink counted over the whole surface equals ink inside rect, so no pixel lies outside it.
    EXPECT_EQ(InkOf(image, QRect(0, 0, 240, 60)).pixels, InkOf(image, ToQRect(rect)).pixels);
}

TEST_F(QtText, ALonePointIsPlacedByItsInkWithoutADottedCircle) {
    const std::u16string qamats = u"\u05B8";
    const Rect box{100, 5, 140, 55};
    surface_.SetBackgroundMode(BackgroundMode::Transparent);
    surface_.DrawTextCentred(qamats, box);
    const Ink ink = InkOf(surface_.image());
    ASSERT_FALSE(ink.empty());
    // The box spans columns 100 to 140, so ink placed by its own extent centres near 120.
    EXPECT_NEAR(ink.centreX(), 120.0, 1.5);
    // A dotted circle would spread over a whole letter's width.
    EXPECT_LT(ink.right - ink.left, WidthOf(98) * 3 / 4);
    // Below the middle of the line, where the letter above it stands.
    EXPECT_GT(ink.top, box.top + box.height() / 2);
}

TEST_F(QtText, CharactersGoOutLeftToRightInStoredOrder) {
    // Alef, bet, an opening bracket and a digit: any bidi would move the letters and mirror
    // the bracket.
    const std::u16string text = u"\u05D0\u05D1(1";
    surface_.SetBackgroundMode(BackgroundMode::Transparent);
    surface_.DrawTextAt(text, 10, 5, {0, 0, 240, 60});
    const QImage together = surface_.image().copy();

    surface_.FillRect({0, 0, 240, 60}, kWhite);
    int x = 10;
    for (char16_t c : text) {
        const std::u16string one(1, c);
        surface_.DrawTextAt(one, x, 5, {0, 0, 240, 60});
        x += surface_.TextWidth(one);
    }
    // The whole text's width equals the sum of single characters. Drawing it in one call must give
    // the same image as drawing it character by character at those offsets, so nothing was
    // reordered or mirrored.
    EXPECT_EQ(x - 10, surface_.TextWidth(text));
    EXPECT_TRUE(Difference(together, surface_.image()).empty());
}

// Draws every glyph the moment it is asked to, each clipped to its own box.
class GlyphByGlyphSurface : public ImageSurface {
public:
    using ImageSurface::ImageSurface;

protected:
    // Returning false declines to hold the glyphs, so this surface draws each one at once, unlike
    // ImageSurface.
    bool HoldGlyphs(const QtFont&, const QList<quint32>&, const QList<QPointF>&, QPointF, const QRect&) override {
        return false;
    }
};

struct HeldCase {
    const char* name;
    void (*draw)(Surface& surface, const WidthTable& table);
};

class HeldGlyphCases : public QtText, public ::testing::WithParamInterface<HeldCase> {};

// Draws at three sizes and at device-pixel ratio 2 on both surfaces, and requires identical images
// that contain some ink.
TEST_P(HeldGlyphCases, GlyphsDrawnTogetherLookAsIfDrawnOneByOne) {
    for (const auto& [height, ratio] :
         {std::pair{14, 1.0}, std::pair{19, 1.0}, std::pair{40, 1.0}, std::pair{19, 2.0}}) {
        SCOPED_TRACE(::testing::Message() << height << " pixels at " << ratio << " device pixels each");
        QtFont font(FontRequest{kHebrewFace, height});
        ImageSurface together;
        GlyphByGlyphSurface alone;
        together.Resize(QSize(240, 60), ratio);
        alone.Resize(QSize(240, 60), ratio);
        // Same font, a freshly built table and the same drawing on each surface, so the only
        // difference is whether glyphs are held.
        for (Surface* surface : {static_cast<Surface*>(&together), static_cast<Surface*>(&alone)}) {
            surface->SelectFont(&font);
            MarkUnbuilt(table_);
            BuildWidthTable(*surface, table_, false, kBaseUnicode);
            GetParam().draw(*surface, table_);
        }
        const Ink differs = Difference(together.image(), alone.image());
        EXPECT_TRUE(differs.empty()) << differs.pixels << " pixels differ";
        EXPECT_FALSE(InkOf(together.image()).empty());
    }
}

// Kaf with dagesh and holam, final kaf with qamats, alef with segol, bet with qamats.
const Codes kPointedWord = {31, 78, 16, 25, 97, 22, 98};

INSTANTIATE_TEST_SUITE_P(
    Drawings, HeldGlyphCases,
    ::testing::Values(
        HeldCase{"PointedRunOnALine",
                 [](Surface& s, const WidthTable& t) {
                     DrawPointedRun(s, t, kPointedWord.data(), static_cast<int>(kPointedWord.size()), {20, 5, 220, 55});
                 }},
        // Lines too short for the points under the letters: the line still clips them.
        HeldCase{"LinesShorterThanTheirPoints",
                 [](Surface& s, const WidthTable& t) {
                     for (int top : {2, 14, 26, 38})
                         DrawPointedRun(s, t, kPointedWord.data(), static_cast<int>(kPointedWord.size()),
                                        {20, top, 220, top + 11});
                 }},
        // Boxes narrower than the letters: each is cut at its own box's sides.
        HeldCase{"BoxesNarrowerThanTheirLetters",
                 [](Surface& s, const WidthTable&) {
                     s.SetBackgroundMode(BackgroundMode::Transparent);
                     int x = 10;
                     for (char16_t c : std::u16string(u"\u05E9\u05DD\u05D0\u05DE\u05E5")) {
                         // Each box is 4 pixels wide while the next one starts 30 pixels further
                         // on.
                         s.DrawTextCentred(std::u16string_view(&c, 1), {x, 5, x + 4, 55});
                         x += 30;
                     }
                 }},
        // What is drawn after the text covers it; colours follow their glyphs.
        HeldCase{"FillsAndColoursBetweenTheGlyphs",
                 [](Surface& s, const WidthTable& t) {
                     DrawPointedRun(s, t, kPointedWord.data(), static_cast<int>(kPointedWord.size()), {20, 5, 220, 55});
                     s.FillRect({60, 0, 90, 60}, kYellow);
                     s.SetTextColour(kNavy);
                     // Redraws the first three codes in navy over the yellow fill, inside a
                     // narrower rectangle.
                     DrawPointedRun(s, t, kPointedWord.data(), 3, {20, 5, 120, 55});
                     s.FrameRect({100, 10, 200, 40}, kBlack);
                     s.SetTextColour(kBlack);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtText, AnUnderlineRunsUnderItsTextOnly) {
    QtFont underlined(FontRequest{kHebrewFace, 20, 400, true});
    surface_.SelectFont(&underlined);
    surface_.SetBackgroundMode(BackgroundMode::Transparent);
    surface_.FillRect({0, 0, 240, 60}, kWhite);
    const std::u16string text = u"\u05D0\u05D1\u05D2";
    surface_.DrawTextAt(text, 100, 10, {0, 0, 240, 60});
    const Ink ink = InkOf(surface_.image());
    surface_.SelectFont(font_.get());
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 99);
    // Ink may reach one pixel beyond the text's width on each side.
    EXPECT_LE(ink.right, 101 + underlined.Width(text));
    // Under the letters, below the baseline: a row inked from end to end.
    const int baseline = 10 + underlined.metrics().ascent;
    int fullRows = 0;
    // A row between the baseline and the cell's bottom counts as full when at most 2 pixels across
    // the text's width are white.
    for (int y = baseline; y < 10 + underlined.metrics().height; ++y)
        fullRows +=
            InkOf(surface_.image(), QRect(100, y, underlined.Width(text), 1)).pixels >= underlined.Width(text) - 2;
    EXPECT_GE(fullRows, 1);
}

struct BackgroundCase {
    const char* name;
    BackgroundMode mode;
    bool painted;
};

class BackgroundCases : public QtText, public ::testing::WithParamInterface<BackgroundCase> {};

// Left 40, top 10, width 120 and height 40 cover columns 40 to 159 and rows 10 to 49, which is the
// inside test below.
TEST_P(BackgroundCases, OnlyOpaqueModePaintsTheBackgroundAndOnlyInsideTheRectangle) {
    surface_.SetBackgroundMode(GetParam().mode);
    // Base 97 draws 'a', 'b' and 'c' as themselves.
    SharedConversionBuffer().base = kBaseLetterCode;
    const Codes run = {'a', 'b', 'c'};
    DrawRunColoured(surface_, run.data(), 3, 40, 10, 120, 40, kNavy, kYellow);
    const QImage& image = surface_.image();
    int yellow = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == qRgb(255, 255, 0)) ++yellow;
            const bool inside = x >= 40 && x < 160 && y >= 10 && y < 50;
            if (!inside && p != qRgb(255, 255, 255)) ++outside;
        }
    EXPECT_EQ(yellow > 0, GetParam().painted);
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(InkOf(image).empty());
    // The colours are the surface's again.
    EXPECT_EQ(surface_.SetTextColour(kBlack), kBlack);
    EXPECT_EQ(surface_.SetBackgroundColour(kWhite), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Modes, BackgroundCases,
                         ::testing::Values(BackgroundCase{"Opaque", BackgroundMode::Opaque, true},
                                           BackgroundCase{"Transparent", BackgroundMode::Transparent, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cell may be up to 2 pixels short of the request but never taller. Advances add up, so
// FitCount fits all 4 letters at exactly their sum and 3 letters one pixel short of it.
TEST_F(QtText, FontsHaveTheRequestedCellAndWholePixelAdvances) {
    for (int height : {12, 20, 33, 48}) {
        SCOPED_TRACE(height);
        QtFont font(FontRequest{kHebrewFace, height});
        EXPECT_LE(font.metrics().height, height);
        EXPECT_GE(font.metrics().height, height - 2);
        EXPECT_GT(font.metrics().maxCharWidth, 0);
        // Measuring a run equals summing its letters, as the width tables do.
        const std::u16string word = u"\u05E9\u05DC\u05D5\u05DD";
        int sum = 0;
        for (char16_t c : word) sum += font.Width(std::u16string(1, c));
        EXPECT_EQ(font.Width(word), sum);
        EXPECT_EQ(font.FitCount(word, sum), 4);
        EXPECT_EQ(font.FitCount(word, sum - 1), 3);
    }
    QtFont bold(FontRequest{kHebrewFace, 40, 700});
    // Weight 700 must come out wider than the fixture's default weight at the same height.
    EXPECT_GT(bold.Width(u"\u05D0\u05D0\u05D0"), font_->Width(u"\u05D0\u05D0\u05D0"));
}

// An unknown family still yields a font with a positive height; only matchesRequest reports the
// mismatch.
TEST_F(QtText, AnUnknownFaceIsReportedAsAStandIn) {
    QtFont font(FontRequest{u"No Such Family Here", 20});
    EXPECT_FALSE(font.matchesRequest());
    EXPECT_GT(font.metrics().height, 0);
}

// Heights from 65536 upward still give a font with a height of 1 to 1024 and a positive advance.
TEST_F(QtText, AFontThatCannotBeMadeFallsBackToTheDefaultFaceAndSize) {
    for (int height : {65536, 81920, 1 << 30}) {
        SCOPED_TRACE(height);
        QtFont font(FontRequest{u"David CLM", height});
        EXPECT_GT(font.metrics().height, 0);
        EXPECT_LE(font.metrics().height, 1024);
        EXPECT_GT(font.Width(u"\u05D0"), 0);
    }
}

// SelectFont returns the font it replaces. With nullptr selected the metrics are still positive,
// and reselecting font_ then returns nullptr.
TEST_F(QtText, SelectingAFontGivesBackThePreviousOne) {
    const FontOwner other = surface_.CreateFont(FontRequest{kHebrewFace, 20});
    EXPECT_EQ(surface_.SelectFont(other.get()), font_.get());
    EXPECT_EQ(surface_.SelectFont(nullptr), other.get());
    EXPECT_GT(surface_.GetTextMetrics().height, 0);
    EXPECT_EQ(surface_.SelectFont(font_.get()), nullptr);
}

// Styles that differ only in colour or underline ask for the same face: it is made and
// measured once, while each font keeps its own underline.
TEST_F(QtText, FontsOfOneRequestShareTheirFaceAndKeepTheirUnderline) {
    FontOwner plain = surface_.CreateFont(FontRequest{kHebrewFace, 20});
    const FontOwner underlined = surface_.CreateFont(FontRequest{kHebrewFace, 20, 400, true});
    const FontOwner bold = surface_.CreateFont(FontRequest{kHebrewFace, 20, 700});
    const FontOwner larger = surface_.CreateFont(FontRequest{kHebrewFace, 24});
    const auto& first = static_cast<const QtFont&>(*plain);
    const auto& second = static_cast<const QtFont&>(*underlined);
    EXPECT_EQ(first.face(), second.face());
    EXPECT_FALSE(first.underline());
    EXPECT_TRUE(second.underline());
    EXPECT_NE(static_cast<const QtFont&>(*bold).face(), first.face());
    EXPECT_NE(static_cast<const QtFont&>(*larger).face(), first.face());
    // Both fonts hand back the same glyph record, so the lookup is shared through the face.
    EXPECT_EQ(&first.Of(u'\u05D0'), &second.Of(u'\u05D0')) << "the glyph was looked up twice";
    // The face stays with the font still using it, and a later request finds it.
    const std::shared_ptr<const QtFont::Face> face = first.face();
    // The local shared_ptr and underlined still hold the face after plain is gone.
    plain.reset();
    const FontOwner again = surface_.CreateFont(FontRequest{kHebrewFace, 20});
    EXPECT_EQ(static_cast<const QtFont&>(*again).face(), face);
}

// Another size of a face already made is made from it, not looked for again: the same font as
// one looked for anew, measured and drawn alike.
TEST_F(QtText, AnotherSizeOfAFaceIsTheFaceLookedForAnew) {
    // Letters, points and Latin letters, so the advances of marks are compared as well.
    const std::u16string word = u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD abc";
    for (const char16_t* face : {kHebrewFace, u"", u"David CLM", u"No Such Family Here"}) {
        for (int weight : {400, 700}) {
            // sibling is made once at height 16, and every other height is derived from it.
            // Heights 0 and 2000, the empty family and an unknown family are included.
            const QtFont::Face sibling(face, 16, weight);
            for (int height : {0, 9, 14, 20, 33, 2000}) {
                SCOPED_TRACE(testing::Message()
                             << QString::fromStdU16String(face).toStdString() << " " << weight << " " << height);
                const QtFont fresh(std::make_shared<const QtFont::Face>(face, height, weight), false);
                const QtFont made(std::make_shared<const QtFont::Face>(sibling, height), false);
                EXPECT_EQ(made.familyName(), fresh.familyName());
                EXPECT_EQ(made.matchesRequest(), fresh.matchesRequest());
                EXPECT_EQ(made.raw().pixelSize(), fresh.raw().pixelSize());
                EXPECT_EQ(made.metrics().height, fresh.metrics().height);
                EXPECT_EQ(made.metrics().ascent, fresh.metrics().ascent);
                EXPECT_EQ(made.metrics().maxCharWidth, fresh.metrics().maxCharWidth);
                for (char16_t c : word) EXPECT_EQ(made.Of(c).advance, fresh.Of(c).advance) << int(c);
                const quint32 glyph = fresh.Of(u'\u05E9').index;
                // The rendered alpha map of one glyph must match too, not only the metrics.
                EXPECT_EQ(made.raw().alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing),
                          fresh.raw().alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing));
            }
        }
    }
}

// DejaVu Sans must appear exactly once among the listed families and carry kHebrewCharset.
TEST_F(QtText, FamilyListerMarksHebrewFamiliesOnce) {
    const std::vector<FontFamily> families = MakeQtFontFamilies()->ListFontFamilies();
    int dejaVu = 0;
    for (const FontFamily& f : families)
        if (f.name == kHebrewFace) {
            ++dejaVu;
            EXPECT_EQ(f.charset, kHebrewCharset);
        }
    EXPECT_EQ(dejaVu, 1);
}

}  // namespace
}  // namespace lumenta
