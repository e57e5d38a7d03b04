// Printing and PDF through Qt Print Support: the document draws itself on a painter surface
// scaled to print pixels, one sheet at a time.
#include <algorithm>
#include <memory>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/printing.h"
#include "platform/qt/qt_painter_surface.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/qt_window_system.h"
#include "platform/window_image.h"

namespace lumenta {
namespace {

QPageSize PageSizeOf(PaperSize paper) {
    // Any paper other than Letter is printed as A4.
    return QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

// Every page of `document` on `device`, `scale` device pixels to the print pixel.
bool DrawDocument(QPagedPaintDevice& device, PrintedDocument& document, const PrintSheet& sheet, qreal scale) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The scale turns print pixels into device pixels: a device at twice kPrintPixelsPerInch gets
    // a scale of 2.
    painter.scale(scale, scale);
    const QSize size(sheet.width, sheet.height);
    int pages = 0;
    {
        // The measuring surface is destroyed before page one is drawn, so anything it held is
        // flushed first.
        PainterSurface measuring(painter, size);
        pages = document.Paginate(measuring, sheet);
    }
    for (int index = 0; index < pages; ++index) {
        // The device starts on page one, so a new page is requested only between pages; a failure
        // stops the job with false.
        if (index > 0 && !device.newPage()) return false;
        // A fresh surface per page is destroyed at the end of each pass, which flushes that page's
        // text before the next newPage.
        PainterSurface surface(painter, size);
        document.DrawPrintedPage(surface, index);
    }
    return painter.end();
}

// The sheet the printer holds, in print pixels, with our margins or the printer's own where it
// cannot print as near the edge.
PrintSheet SheetOfPrinter(QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::Inch);
    const QRectF printable = printer.pageRect(QPrinter::Inch);
    PrintSheet sheet;
    // The paper size in inches becomes print pixels.
    sheet.width = qRound(paper.width() * kPrintPixelsPerInch);
    sheet.height = qRound(paper.height() * kPrintPixelsPerInch);
    // Only the margin is taken: a sheet wider than 800 print pixels uses Letter's margin,
    // otherwise A4's.
    const PrintSheet ours = SheetOf(sheet.width > 800 ? PaperSize::Letter : PaperSize::A4);
    const int margin = ours.body.left;
    auto at = [](qreal inches) { return qRound(inches * kPrintPixelsPerInch); };
    // Each edge takes whichever inset is larger, our margin or the printer's unprintable edge,
    // measured from the paper's corner; the right and bottom edges take the smaller coordinate
    // instead.
    sheet.body.left = std::max(margin, at(printable.left() - paper.left()));
    sheet.body.top = std::max(margin, at(printable.top() - paper.top()));
    sheet.body.right = std::min(sheet.width - margin, at(printable.right() - paper.left()));
    sheet.body.bottom = std::min(sheet.height - margin, at(printable.bottom() - paper.top()));
    return sheet;
}

bool DrawOnPrinter(QPrinter& printer, PrintedDocument& document) {
    // With full page on, the painter's origin is the paper's corner, which is where the sheet's
    // coordinates are measured from.
    printer.setFullPage(true);
    return DrawDocument(printer, document, SheetOfPrinter(printer),
                        static_cast<qreal>(printer.resolution()) / kPrintPixelsPerInch);
}

class QtPrinting final : public Printing {
public:
    explicit QtPrinting(QtWindowSystem& system) : system_(system) {}

    std::string PdfOf(PrintedDocument& document, PaperSize paper) override {
        QBuffer buffer;
        // An empty string means the buffer failed to open or the document failed to draw.
        if (!buffer.open(QIODevice::WriteOnly)) return {};
        {
            // The writer is scoped so the PDF is finished in the buffer before the buffer is read.
            QPdfWriter writer(&buffer);
            // The resolution equals print pixels, so the document is drawn at a scale of 1.
            writer.setResolution(kPrintPixelsPerInch);
            // Zero page margins, because the sheet's body supplies its own margins.
            writer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            writer.setCreator(QStringLiteral("Lumenta"));
            if (!DrawDocument(writer, document, SheetOf(paper), 1.0)) return {};
        }
        return buffer.data().toStdString();
    }

    PrintOutcome PrintWithDialog(WindowHandle owner, PrintedDocument& document) override {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, Parent(owner));
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
        return DrawOnPrinter(printer, document) ? PrintOutcome::Done : PrintOutcome::Failed;
    }

    PrintOutcome PreviewPrint(WindowHandle owner, PrintedDocument& document) override {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog preview(&printer, Parent(owner));
        bool drawn = true;
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                         [&](QPrinter* on) { drawn = DrawOnPrinter(*on, document) && drawn; });
        if (const std::string picture = TakeDialogCapture(); !picture.empty()) {
            // Picture mode: the preview as it opens, then closed.
            preview.resize(720, 860);
            preview.show();
            // Posted and pending events are run so the preview lays out and paints before it is
            // grabbed.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const bool written = preview.grab().save(FromUtf8(picture), "PNG");
            SetDialogCaptureResult(written);
            // The preview closes without running its own loop. The outcome needs both a successful
            // drawing and a saved PNG.
            preview.reject();
            return drawn && written ? PrintOutcome::Done : PrintOutcome::Failed;
        }
        // Printing from the preview happens inside its own loop; once accepted, the outcome
        // depends on every draw having succeeded.
        if (preview.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
        return drawn ? PrintOutcome::Done : PrintOutcome::Failed;
    }

private:
    QWidget* Parent(WindowHandle owner) {
        WindowRecord* record = system_.Live(owner);
        // When the owner is not live, the dialogs open without a parent.
        return record ? record->widget.data() : nullptr;
    }

    QtWindowSystem& system_;
};

}  // namespace

std::unique_ptr<Printing> MakeQtPrinting(QtWindowSystem& system) { return std::make_unique<QtPrinting>(system); }

}  // namespace lumenta
