#pragma once
// The reading view: the lesson text on display, its layout in line records, and one font per
// paragraph style. Layout is in line_layout.h, drawing and scrolling in page_drawing.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/surface.h"
#include "store/paragraph_stream.h"
#include "text/font_spec.h"
#include "text/text_context.h"
#include "text/width_table.h"
#include "view/line_table.h"
#include "view/style_font.h"
#include "view/view_status.h"

namespace lumenta {

// Style word bits of SelectStyleFont: either one also sets the style's text colour.
inline constexpr int kStyleWithColour = 0x100;
inline constexpr int kStyleWithBannerColour = 0x200;

// One line of the layout. A record with flags 0 closes the array.
struct LineRecord {
    std::uint16_t offset = 0;  // stream offset of the line's first stored byte
    std::uint16_t length = 0;  // codes drawn at x; 0 for a rule
    std::uint16_t x = 0;       // left edge of the run, page offset included
    std::uint16_t hang = 0;    // hanging strip width on a paragraph's first line
    std::uint16_t width = 0;   // measured width of the run, or the rule's width
    std::uint16_t height = 0;  // the paragraph font's height
    std::uint8_t flags = 0;    // format byte; 0x80 only on a paragraph's last line
};

struct FontRecord;
struct ReleaseFontRecord {
    void operator()(FontRecord* record) const noexcept;
};
using FontRecordOwner = std::unique_ptr<FontRecord, ReleaseFontRecord>;

// The font of one style key and its glyph widths.
struct FontRecord {
    FontOwner font;  // none after the view's fonts were released
    std::uint8_t styleKey = 0;
    WidthTable widths;
};

// One record per style key met so far, oldest first. A style key has five bits, so the room is
// fixed: adding a record allocates nothing beyond the record itself.
class StyleFonts {
public:
    static constexpr std::size_t kRoom = kStyleKeyMask + 1;

    FontRecord* Find(std::uint8_t key) const {
        for (const FontRecordOwner& record : All())
            if (record->styleKey == key) return record.get();
        return nullptr;
    }
    FontRecord* Newest() const { return count_ ? records_[count_ - 1].get() : nullptr; }
    // The record, now owned here; null (and the record released) when there is no room.
    FontRecord* Add(FontRecordOwner record) {
        if (!record || count_ == kRoom) return nullptr;
        records_[count_] = std::move(record);
        return records_[count_++].get();
    }
    std::span<const FontRecordOwner> All() const { return {records_.data(), count_}; }

private:
    std::array<FontRecordOwner, kRoom> records_;
    std::size_t count_ = 0;
};

using LineArray = LineTable<LineRecord>::Block;

// Its line table (lines, lineCount, capacity) holds the layout.
struct TextView : LineTable<LineRecord> {
    explicit TextView(Surface& surface) : dc(surface) {}

    Surface& dc;           // borrowed for the view's whole life
    ParagraphStream text;  // the text on display, or none
    int linesShown = 0;    // visual lines the last page drawing showed
    // Face and size of the fonts and the letter base they draw in, borrowed from its owner for
    // the view's whole life; a change reaches the view through SetTextViewFont.
    const FontSpec* font = nullptr;
    bool reverse = false;          // right-to-left runs are turned round after conversion
    StyleFonts fonts;              // one record per style key met so far
    WidthTable* widths = nullptr;  // the table of the font record selected last
    // By style key, the codes of the right-to-left text laid out in it: what its table measures.
    std::array<CodeSet, StyleFonts::kRoom> codes;
    int pageLeft = 0, pageTop = 0, pageWidth = 0, pageHeight = 0;
    // Pixels around the page that belong to it: erased with it, so that nothing drawn there
    // (a highlight reaching past the top line) outlives the page.
    int margin = 0;
    std::uint16_t topLine = 0;  // visual line at the top of the page
    std::uint16_t visualLineCount = 0;
    std::uint16_t maxTopLine = 0;  // largest topLine that still fills the page to the end
    std::uint16_t matchStart = 0;  // highlighted stream offsets; both 0: no highlight
    std::uint16_t matchEnd = 0;
};

// The letter base and reverse bit the view's text is drawn with.
inline TextContext TextContextOf(const TextView& view) { return TextContext{view.font->letterBase, view.reverse}; }

struct ReleaseTextView {
    void operator()(TextView* view) const noexcept;
};
// Owner of a view from CreateTextView; releasing it empties the view, then frees it.
using TextViewOwner = std::unique_ptr<TextView, ReleaseTextView>;

// A new view drawing on `dc` over `page` (none: an empty page) in `font`, which must outlive it,
// with room for `initialCapacity` lines when that is above 0. None without a dc or memory.
TextViewOwner CreateTextView(Surface* dc, const Rect* page, const FontSpec& font, int initialCapacity);
TextViewOwner CreateTextView(Surface* dc, const Rect* page, const FontSpec&& font, int initialCapacity) = delete;

// Releases the view's text, lines and fonts; the view itself stays with its owner.
void EmptyTextView(TextView& view);

// New page size (left and top stay), then the view's own text laid out again.
// NoView, EmptyPage for a size not above 0, else the layout's status.
LayoutStatus ResizeTextView(TextView* view, int pageWidth, int pageHeight);

// Without a FontSpec: releases every style font (the records stay) and returns 0. With one (from
// now on the view's, which must outlive it): makes the fonts anew, lays the text out again (1 if
// that fails) and returns DrawPage's status.
int SetTextViewFont(TextView* view, const FontSpec* fontSpec);

// Selects the font of style key word & 0x1F (made on first use), with its text colour when
// the word has 0x100 or 0x200, and makes its table the view's widths. Returns the font selected
// before, for the caller to select back.
PlatformFont* SelectStyleFont(TextView* view, int word);

// Adds the codes of `text`, laid out right to left in the style of `word`, to the codes its table
// measures, and measures those new to the selected table (the style's, when it is selected).
void WantWidths(TextView& view, int word, std::span<const std::uint8_t> text);

// SelectStyleFont for as long as it lives; then the font selected before is back.
class StyleFontScope {
public:
    StyleFontScope(TextView& view, int word) : kept_(view.dc, SelectStyleFont(&view, word)) {}

private:
    KeptFont kept_;
};

}  // namespace lumenta
