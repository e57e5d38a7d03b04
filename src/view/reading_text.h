#pragma once
// The view's text as a reader would type it, for the clipboard and for assistive tools.

#include <cstdint>
#include <span>
#include <string>

#include "view/text_view.h"

namespace lumenta {

// Every text record of `stream` in reading order, one line each, each ended by a newline;
// rules and empty records give nothing.
std::u16string StreamReadingText(std::span<const std::uint8_t> stream);

// The text record that holds stream offset `offset` (its format byte, second byte, text or
// zero byte), ended by a newline; empty when none does.
std::u16string ParagraphReadingTextAt(std::span<const std::uint8_t> stream, std::uint16_t offset);

// What the clipboard gets: the paragraph of the highlighted match, else the whole text.
std::u16string ViewCopyText(const TextView* view);

// The lines the page shows from topLine, as many as fit, each line in reading order (a
// hanging word first) and ended by a newline; rules and empty lines give nothing.
std::u16string ShownLinesText(TextView* view);

}  // namespace lumenta
