#include "platform/printing.h"

namespace lumenta {
namespace {

// Three quarters of an inch all round: room for a printer's own edge and for the hand.
constexpr int kMargin = kPrintPixelsPerInch * 3 / 4;

}  // namespace

PrintSheet SheetOf(PaperSize paper) {
    PrintSheet sheet;
    if (paper == PaperSize::Letter) {
        // 8.5 by 11 inches.
        sheet.width = kPrintPixelsPerInch * 17 / 2;
        sheet.height = kPrintPixelsPerInch * 11;
    } else {
        // 210 by 297 millimetres.
        sheet.width = (210 * kPrintPixelsPerInch * 10 + 127) / 254;
        sheet.height = (297 * kPrintPixelsPerInch * 10 + 127) / 254;
    }
    sheet.body = Rect{kMargin, kMargin, sheet.width - kMargin, sheet.height - kMargin};
    return sheet;
}

}  // namespace lumenta
