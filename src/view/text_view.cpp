/*
 * Creates, empties and resizes the reading view and manages its per-style fonts. SelectStyleFont
 * finds or makes the FontRecord of a style key, selects it and points view.widths at its table.
 * WantWidths grows what that table measures. Releasing fonts keeps the records, so SelectStyleFont
 * or SetTextViewFont can make their fonts again in place.
 */
#include "view/text_view.h"

#include <string_view>

#include "platform/theme.h"
#include "view/line_layout.h"
#include "view/page_drawing.h"

namespace lumenta {
namespace {

void MakeStyleFont(TextView& view, FontRecord& record) {
    record.font = view.dc.CreateFont(StyleFontRequest(FaceNameOf(*view.font), view.font->size, record.styleKey));
    // Its table measured the previous font, so it is marked unbuilt.
    MarkUnbuilt(record.widths);
}

Rgb StyleColour(std::uint8_t key) {
    const Theme& theme = ActiveTheme();
    // The small bit wins: a small, large and bold key still gets theme.small.
    if (key & kStyleSmall) return theme.small;
    if ((key & (kStyleLarge | kStyleBold)) == (kStyleLarge | kStyleBold)) return theme.heading;
    return theme.text;
}

// The records stay, holding no font.
void ReleaseStyleFonts(TextView& view) {
    ReleaseViewFonts(view.dc, view.fonts.All(), [](const FontRecordOwner& r) -> FontOwner& { return r->font; });
}

}  // namespace

void ReleaseFontRecord::operator()(FontRecord* record) const noexcept { ReleaseObject(record); }

void ReleaseTextView::operator()(TextView* view) const noexcept {
    if (!view) return;
    EmptyTextView(*view);
    ReleaseObject(view);
}

TextViewOwner CreateTextView(Surface* dc, const Rect* page, const FontSpec& font, int initialCapacity) {
    TextViewOwner view = MakeLinedView<TextViewOwner>(dc, initialCapacity, nullptr);
    if (!view) return nullptr;
    view->font = &font;
    if (page) std::tie(view->pageLeft, view->pageTop, view->pageWidth, view->pageHeight) = AreaOf(*page);
    return view;
}

void EmptyTextView(TextView& view) {
    view.text = ParagraphStream();
    ReleaseLines(view);
    ReleaseStyleFonts(view);
}

LayoutStatus ResizeTextView(TextView* view, int pageWidth, int pageHeight) {
    if (!view) return LayoutStatus::NoView;
    if (pageWidth <= 0 || pageHeight <= 0) return LayoutStatus::EmptyPage;
    view->pageWidth = pageWidth;
    view->pageHeight = pageHeight;
    return RelayoutText(view);
}

int SetTextViewFont(TextView* view, const FontSpec* fontSpec) {
    if (!view) return -1;
    if (!fontSpec) {
        // Without a spec, the view keeps its font pointer and only the fonts go.
        ReleaseStyleFonts(*view);
        return 0;
    }
    view->font = fontSpec;
    ReleaseStyleFonts(*view);
    // Newest first, the order the fonts were always made in.
    const auto records = view->fonts.All();
    for (auto r = records.rbegin(); r != records.rend(); ++r) MakeStyleFont(*view, **r);
    // No page is drawn when the relayout fails.
    if (RelayoutText(view) != LayoutStatus::Done) return 1;
    return DrawPage(view, true);
}

PlatformFont* SelectStyleFont(TextView* view, int word) {
    if (!view) return nullptr;
    const auto key = static_cast<std::uint8_t>(word & kStyleKeyMask);
    FontRecord* record = view->fonts.Find(key);
    bool made = false;
    if (record && !record->font) {
        // A record whose font was released gets its font anew in place.
        MakeStyleFont(*view, *record);
        made = true;
    } else if (!record) {
        if (FontRecord* fresh = view->fonts.Add(FontRecordOwner(AllocateObject<FontRecord>(nullptr)))) {
            fresh->styleKey = key;
            MakeStyleFont(*view, *fresh);
            record = fresh;
            made = true;
        } else {
            // No memory for the key's own font: borrow the newest one, so text still has one.
            record = view->fonts.Newest();
        }
    }
    // Either colour bit sets the key's colour, even when the font is borrowed.
    if (word & (kStyleWithColour | kStyleWithBannerColour)) view->dc.SetTextColour(StyleColour(key));
    PlatformFont* previous = view->dc.SelectFont(record ? record->font.get() : nullptr);
    if (record) {
        view->widths = &record->widths;
        // made tells the table builder the font is new; the codes are the ones WantWidths gathered
        // for this key.
        BuildWidthTable(view->dc, record->widths, made, view->font->letterBase, view->codes[key]);
    }
    return previous;
}

void WantWidths(TextView& view, int word, std::span<const std::uint8_t> text) {
    CodeSet& wanted = view.codes[static_cast<std::size_t>(word & kStyleKeyMask)];
    const CodeSet found = CodesOf(text);
    // Returns early when the text brings no code the key's set lacks, so laying out the same text
    // again measures nothing new.
    if ((found & ~wanted).none()) return;
    wanted |= found;
    // Builds the selected table, which is the key's own only while its font is the one selected.
    if (view.widths) BuildWidthTable(view.dc, *view.widths, false, view.font->letterBase, wanted);
}

}  // namespace lumenta
