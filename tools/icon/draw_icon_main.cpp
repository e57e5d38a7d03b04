// Draws the program's icon for the desktop: an open book under a lamp's glow. Each size is
// drawn on its own pixel grid, so edges fall on whole pixels and small sizes keep fewer lines
// of text rather than a blur; the scalable version is the same picture on the 64-unit grid.
//
//   lumenta-icon OUTDIR NAME   writes OUTDIR/<n>x<n>/apps/NAME.png and OUTDIR/scalable/apps/NAME.svg

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGrid = 64;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x1E, 0x5A, 0xC8);
const QColor kGlow(0xF0, 0xC8, 0x28);
const QColor kLight(0xFF, 0xF3, 0xB0);
const QColor kPage(0xFF, 0xFF, 0xFF);

// The picture on the 64-unit grid.
constexpr QRectF kCover(4, 31, 56, 28);
constexpr QRectF kLeftPage(7, 30, 24, 25);
constexpr QRectF kRightPage(33, 30, 24, 25);
constexpr double kGlowX = 32, kGlowY = 16, kGlowRadius = 13, kLightRadius = 7;

// A grid rectangle on a size's pixel grid: every edge on a whole pixel.
QRect Snap(const QRectF& r, double scale) {
    const int left = static_cast<int>(std::lround(r.left() * scale));
    const int top = static_cast<int>(std::lround(r.top() * scale));
    const int right = static_cast<int>(std::lround(r.right() * scale));
    const int bottom = static_cast<int>(std::lround(r.bottom() * scale));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The lines of text a page holds at this size: as many as fit with clear pixels around them.
std::vector<QRect> TextLines(const QRect& page, int stroke, double scale) {
    const int inset = std::max(1, static_cast<int>(std::lround(4 * scale)));
    const int lineHeight = std::max(1, static_cast<int>(std::lround(1.5 * scale)));
    const int step = std::max(lineHeight + 2, static_cast<int>(std::lround(5 * scale)));
    std::vector<QRect> lines;
    const int left = page.left() + stroke + inset;
    const int right = page.right() - stroke - inset;
    if (right - left < 2) return lines;
    for (int y = page.top() + stroke + inset; y + lineHeight <= page.bottom() - stroke - inset + 1; y += step)
        lines.emplace_back(QPoint(left, y), QPoint(right, y + lineHeight - 1));
    return lines;
}

QImage DrawAt(int size) {
    const double scale = double(size) / kGrid;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int stroke = std::max(1, static_cast<int>(std::lround(1.5 * scale)));

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kGlow);
    p.drawEllipse(QPointF(kGlowX * scale, kGlowY * scale), kGlowRadius * scale, kGlowRadius * scale);
    p.setBrush(kLight);
    p.drawEllipse(QPointF(kGlowX * scale, kGlowY * scale), kLightRadius * scale, kLightRadius * scale);

    // The book is all straight edges: drawn without smoothing, on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(Snap(kCover, scale), kNavy);
    for (const QRectF& grid : {kLeftPage, kRightPage}) {
        const QRect page = Snap(grid, scale);
        p.fillRect(page, kNavy);
        p.fillRect(page.adjusted(stroke, stroke, -stroke, -stroke), kPage);
        for (const QRect& line : TextLines(page, stroke, scale)) p.fillRect(line, kBlue);
    }
    p.end();
    return image;
}

QString Svg() {
    auto rect = [](const QRectF& r, const QColor& c) {
        return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(c.name());
    };
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <title>Lumenta</title>\n");
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
               .arg(kGlowX)
               .arg(kGlowY)
               .arg(kGlowRadius)
               .arg(kGlow.name());
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
               .arg(kGlowX)
               .arg(kGlowY)
               .arg(kLightRadius)
               .arg(kLight.name());
    svg += rect(kCover, kNavy);
    constexpr double kStroke = 1.5;
    for (const QRectF& page : {kLeftPage, kRightPage}) {
        svg += rect(page, kNavy);
        svg += rect(page.adjusted(kStroke, kStroke, -kStroke, -kStroke), kPage);
        for (double y = page.top() + kStroke + 4; y + 1.5 <= page.bottom() - kStroke - 4; y += 5)
            svg += rect(QRectF(page.left() + kStroke + 3, y, page.width() - 2 * kStroke - 6, 1.5), kBlue);
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: lumenta-icon OUTDIR NAME\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : kSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(folder) || !DrawAt(size).save(folder + "/" + name + ".png", "PNG")) {
            std::fprintf(stderr, "lumenta-icon: cannot write the %dx%d picture in %s\n", size, size, argv[1]);
            return 1;
        }
    }
    const QString scalable = out + QStringLiteral("/scalable/apps");
    QFile svg(scalable + "/" + name + ".svg");
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(Svg().toUtf8()) < 0) {
        std::fprintf(stderr, "lumenta-icon: cannot write the scalable picture in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
