#pragma once
// Pages on paper or in a PDF file. A document lays itself out on the sheet it is given and
// draws each page on a surface whose pixels are kPrintPixelsPerInch to the inch, so that text
// keeps on paper the size it has on a screen.

#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/handles.h"
#include "platform/role.h"
#include "platform/surface.h"

namespace lumenta {

inline constexpr int kPrintPixelsPerInch = 96;

enum class PaperSize { A4, Letter };

// A sheet, in print pixels: the whole of it, and the part within its margins.
struct PrintSheet {
    int width = 0;
    int height = 0;
    Rect body;
};

// The sheet of `paper` with the margins a document printed here keeps.
PrintSheet SheetOf(PaperSize paper);

// What is printed. The surfaces handed in belong to the printing for the call only.
class PrintedDocument {
public:
    virtual ~PrintedDocument() = default;
    // Lays the document out for `sheet`, measuring on `surface`; returns how many pages it takes.
    virtual int Paginate(Surface& surface, const PrintSheet& sheet) = 0;
    // Draws page `index` (0-based, below what Paginate returned) on a blank `surface`.
    virtual void DrawPrintedPage(Surface& surface, int index) = 0;
};

enum class PrintOutcome { Done, Cancelled, Failed };

class Printing {
public:
    virtual ~Printing() = default;
    // The whole document as PDF bytes on `paper`, the fonts embedded and the text real text;
    // empty when it cannot be made.
    virtual std::string PdfOf(PrintedDocument& document, PaperSize paper) = 0;
    // Asks the user for a printer and prints on it.
    virtual PrintOutcome PrintWithDialog(WindowHandle owner, PrintedDocument& document) = 0;
    // Shows the pages as they will be printed; the user may print them from there.
    virtual PrintOutcome PreviewPrint(WindowHandle owner, PrintedDocument& document) = 0;
};

// The calls, each answered by the installed Printing; nothing printed while none is.
inline std::string PdfOf(PrintedDocument& document, PaperSize paper) {
    return AskRole<Printing>([&](Printing& role) { return role.PdfOf(document, paper); });
}
inline PrintOutcome PrintWithDialog(WindowHandle owner, PrintedDocument& document) {
    return AskRole<Printing>([&](Printing& role) { return role.PrintWithDialog(owner, document); },
                             PrintOutcome::Failed);
}
inline PrintOutcome PreviewPrint(WindowHandle owner, PrintedDocument& document) {
    return AskRole<Printing>([&](Printing& role) { return role.PreviewPrint(owner, document); }, PrintOutcome::Failed);
}

}  // namespace lumenta
