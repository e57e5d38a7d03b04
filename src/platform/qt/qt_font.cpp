#include "platform/qt/qt_font.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "platform/qt/qt_strings.h"

namespace lumenta {
namespace {

// Far beyond any screen; larger cells only make the font engine give up or run out of memory.
constexpr int kLargestCellHeight = 1024;

// With no face chosen, a family that has the Hebrew letters and points, not whatever the
// desktop's interface font happens to be.
QString DefaultFamily() {
    static const QString family = [] {
        const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
        for (const char* preferred : {"DejaVu Sans", "Frank Ruehl CLM", "David CLM", "Ezra SIL"}) {
            if (hebrew.contains(QString::fromLatin1(preferred))) return QString::fromLatin1(preferred);
        }
        return hebrew.isEmpty() ? QGuiApplication::font().family() : hebrew.front();
    }();
    return family;
}

QRawFont RawFont(const QString& family, int pixelSize, int weight) {
    QFont font(family.isEmpty() ? DefaultFamily() : family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    // Whole-pixel advances, as the integer width tables want them.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

int CellHeight(const QRawFont& raw) { return qRound(raw.ascent()) + qRound(raw.descent()); }

int CellFor(int height) { return std::min(height <= 0 ? kDefaultCellHeight : height, kLargestCellHeight); }

}  // namespace

QtFont::Face::Face(std::u16string_view face, int height, int weight, bool designMetrics)
    : designMetrics_(designMetrics) {
    const QString family = FromUtf16(face);
    int cell = CellFor(height);
    // The height asked for is the whole cell, ascent and descent together; the em is smaller.
    raw_ = RawFont(family, cell, weight);
    if (!raw_.isValid()) {
        // A font that cannot be made at all: the default face at the default size stands in.
        fellBack_ = true;
        cell = kDefaultCellHeight;
        raw_ = RawFont(QString(), cell, weight);
    }
    // An invalid raw font has no family to ask for.
    matches_ = family.isEmpty() || (raw_.isValid() && raw_.familyName().compare(family, Qt::CaseInsensitive) == 0);
    FitCell(cell);
}

QtFont::Face::Face(const Face& sibling, int height)
    : raw_(sibling.raw_), matches_(sibling.matches_), designMetrics_(sibling.designMetrics_) {
    const int cell = CellFor(height);
    if (raw_.isValid()) raw_.setPixelSize(cell);
    FitCell(cell);
}

void QtFont::Face::FitCell(int cell) {
    for (int size = cell; raw_.isValid() && size > 1 && CellHeight(raw_) > cell;) {
        const int smaller = std::min(size - 1, static_cast<int>(std::floor(double(size) * cell / CellHeight(raw_))));
        raw_.setPixelSize(smaller);
        size = smaller;
    }
    if (!raw_.isValid()) return;
    metrics_.ascent = qRound(raw_.ascent());
    metrics_.descent = qRound(raw_.descent());
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.maxCharWidth = static_cast<int>(std::ceil(raw_.maxCharWidth()));
    metrics_.averageCharWidth = qRound(raw_.averageCharWidth());
    metrics_.externalLeading = qRound(raw_.leading());
}

QtFont::QtFont(const FontRequest& request)
    : QtFont(std::make_shared<const Face>(request.face, request.height, request.weight), request.underline) {}

QtFont::QtFont(std::shared_ptr<const Face> face, bool underline) : face_(std::move(face)), underline_(underline) {
    if (!face_) face_ = std::make_shared<const Face>(std::u16string_view(), 0, 400);
}

const QtFont::Glyph& QtFont::Of(char16_t unit) const {
    const QRawFont& raw = face_->raw_;
    auto [found, added] = face_->glyphs_.try_emplace(unit);
    if (!added || !raw.isValid()) return found->second;
    Glyph& glyph = found->second;
    const QChar character(unit);
    int count = 1;
    // A lone surrogate, or a character the font lacks, is glyph 0.
    if (!raw.glyphIndexesForChars(&character, 1, &glyph.index, &count) || count != 1) glyph.index = 0;
    QPointF advance;
    const QRawFont::LayoutFlags flags = face_->designMetrics_ ? QRawFont::UseDesignMetrics : QRawFont::SeparateAdvances;
    glyph.advance = raw.advancesForGlyphIndexes(&glyph.index, &advance, 1, flags) ? qRound(advance.x()) : 0;
    return glyph;
}

QRectF QtFont::InkBounds(quint32 glyph) const {
    auto [found, added] = face_->inks_.try_emplace(glyph);
    if (added) found->second = face_->raw_.boundingRect(glyph);
    return found->second;
}

int QtFont::Width(std::u16string_view text) const {
    int width = 0;
    for (char16_t unit : text) width += Of(unit).advance;
    return width;
}

int QtFont::FitCount(std::u16string_view text, int maxWidth) const {
    int width = 0, fitting = 0;
    for (char16_t unit : text) {
        width += Of(unit).advance;
        if (width > maxWidth) break;
        ++fitting;
    }
    return fitting;
}

namespace {

class QtFontFamilies final : public FontFamilies {
public:
    std::vector<FontFamily> ListFontFamilies() override;
    std::u16string DefaultFontFamily() override { return DefaultFamily().toStdU16String(); }
};

std::vector<FontFamily> QtFontFamilies::ListFontFamilies() {
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    std::vector<FontFamily> families;
    for (const QString& name : QFontDatabase::families()) {
        const bool known =
            std::any_of(families.begin(), families.end(), [&](const FontFamily& f) { return f.name == ToUtf16(name); });
        if (known) continue;
        families.push_back({ToUtf16(name), hebrew.contains(name) ? kHebrewCharset : kDefaultCharset});
    }
    return families;
}

}  // namespace

std::unique_ptr<FontFamilies> MakeQtFontFamilies() { return std::make_unique<QtFontFamilies>(); }

}  // namespace lumenta
