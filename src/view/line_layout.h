#pragma once
// Breaking a paragraph stream into the view's line records.

#include <cstdint>

#include "store/paragraph_stream.h"
#include "view/text_view.h"

namespace lumenta {

inline constexpr int kLineArrayStep = kLineTableStep;

// Lays `stream` out for the view's page and fonts; the view owns it from here on (also when
// the layout fails, in which case it is released). With `releasePrevious` the text the view
// held goes first. Clears the highlight. NoView without a view.
LayoutStatus LayoutText(TextView* view, ParagraphStream stream, bool releasePrevious);

// Lays the view's own text out again (after a resize or a font change). Status as LayoutText;
// NoStream when the view has no text.
LayoutStatus RelayoutText(TextView* view);

// Sets and returns maxTopLine, the largest top line that still fills the page down to the end
// of the text; -1 (nothing changed) without a view or a layout.
int ComputeMaxTopLine(TextView* view);

}  // namespace lumenta
