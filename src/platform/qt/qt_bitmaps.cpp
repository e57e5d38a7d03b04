// Bitmaps: the program's pictures as Qt images.
#include <QPainter>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/qt_window_system.h"
#include "platform/resources.h"
#include "platform/theme.h"

namespace lumenta {
namespace {

// Answers the Bitmaps role from the program's resources: each handle is a heap PlatformBitmap
// holding the decoded and recoloured QImage, and only FreeBitmap releases it.
class QtBitmaps final : public Bitmaps {
public:
    BitmapHandle LoadBitmapResource(std::uint16_t id) override;
    void FreeBitmap(BitmapHandle bitmap) override;
    void DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y) override;
    int BitmapWidth(BitmapHandle bitmap) override;
    int BitmapHeight(BitmapHandle bitmap) override;
};

BitmapHandle QtBitmaps::LoadBitmapResource(std::uint16_t id) {
    std::optional<std::span<const std::uint8_t>> bytes = FindResource(ResourceType::Bitmap, id);
    if (!bytes) return nullptr;
    QImage image = DecodePicture(*bytes);
    if (image.isNull()) return nullptr;
    // Colours follow the theme that is active when the bitmap is loaded.
    ThemePicture(image, ActiveTheme());
    return new PlatformBitmap{std::move(image)};
}

void QtBitmaps::FreeBitmap(BitmapHandle bitmap) { delete bitmap; }

void QtBitmaps::DrawBitmap(Surface& surface, BitmapHandle bitmap, int x, int y) {
    // Drawing works only on an ImageSurface; any other surface, a null bitmap or an empty target
    // image is ignored without any error.
    auto* image = dynamic_cast<ImageSurface*>(&surface);
    if (!image || !bitmap || image->image().isNull()) return;
    QPainter painter(&image->image());
    painter.drawImage(x, y, bitmap->image);
    painter.end();
    // Reports the bitmap's full rectangle at (x, y) as changed, e.g. a 16 by 16 bitmap at (10, 20)
    // covers (10, 20) to (25, 35).
    image->Changed(QRect(QPoint(x, y), bitmap->image.size()));
}

int QtBitmaps::BitmapWidth(BitmapHandle bitmap) { return bitmap ? bitmap->image.width() : 0; }
int QtBitmaps::BitmapHeight(BitmapHandle bitmap) { return bitmap ? bitmap->image.height() : 0; }

}  // namespace

void ThemePicture(QImage& image, const Theme& theme) {
    // The light theme leaves pictures as drawn; every other theme maps the colour of each visible
    // pixel through ThemedPixel.
    if (theme.id == ThemeId::Light) return;
    // ARGB32 is unpremultiplied, so each scanline can be read and written as QRgb values with
    // straight alpha.
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            // Fully transparent pixels are left alone; the others keep their alpha and change only
            // their colour.
            if (qAlpha(pixel) == 0) continue;
            const Rgb c =
                ThemedPixel(theme, Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                                       static_cast<std::uint8_t>(qBlue(pixel))});
            row[x] = qRgba(c.r, c.g, c.b, qAlpha(pixel));
        }
    }
}

// The program's own pictures are XPM text. Read as the strings they hold they go straight to
// Qt's own XPM reader; as a file they would first load every image plugin to ask about it.
QImage DecodePicture(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with("/* XPM */")) return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    std::vector<std::string> strings;
    // Collects the contents of each double-quoted string in order, skipping whatever lies between
    // them, such as commas and the braces of the C array.
    for (std::size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"', open)) {
        const std::size_t close = text.find('"', open + 1);
        // An opening quote with no closing quote gives an empty image.
        if (close == std::string_view::npos) return {};
        strings.emplace_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    if (strings.empty()) return {};
    std::vector<const char*> lines;
    for (const std::string& line : strings) lines.push_back(line.c_str());
    // QImage's XPM constructor reads the array of C strings; the pointers in lines point into
    // strings, which is still alive during this call.
    return QImage(lines.data());
}

std::unique_ptr<Bitmaps> MakeQtBitmaps() { return std::make_unique<QtBitmaps>(); }

}  // namespace lumenta
