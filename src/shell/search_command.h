#pragma once
// The Search command: the search dialog over the main window, on the application's pattern,
// and the reader a search shows its hit in.

#include "platform/handles.h"
#include "search/search_again.h"
#include "text/font_spec.h"

namespace lumenta {

// The reading view and the lesson of the application record: a hit in another lesson makes
// that lesson the current one, as choosing it in the index would.
class RecordSearchReader : public SearchReader {
public:
    TextView* View() final;
    std::uint16_t Lesson() const final;
    bool ShowLesson(std::uint16_t lesson, ParagraphStream text) final;
};

// Runs the search dialog modally, its pattern typed in the letter base of `font` and shown in
// its face and size; a search from it shows its hit through `reader`. The end code is not used.
void RunSearchCommand(SearchReader& reader, WindowHandle owner, const FontSpec& font);

}  // namespace lumenta
