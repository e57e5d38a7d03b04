#pragma once
// Searching the lessons for the stored pattern: from the reader's position on through the rest
// of the current lesson, the following lessons with wrap-around, and last the whole current
// lesson. A hit is shown at once, in the lesson that holds it.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/handles.h"
#include "platform/ui_text.h"
#include "resources/app_identity.h"
#include "search/decoded_lessons.h"
#include "store/paragraph_stream.h"

namespace lumenta {

struct TextView;

inline constexpr UiText kNotFoundText = Ui("Search", "Not Found!");
inline constexpr std::string_view kNotFoundCaption = kMainTitle;
inline constexpr std::uint16_t kStartBeyondText = 0xFFFF;

// Where a search in the view's text starts: just past the highlighted match while it is on the
// top line (or the page is at its end), otherwise at the top line's last stored byte.
std::uint16_t SearchStartOffset(const TextView& view);

// The reader a search shows its hit in; the shell implements it.
class SearchReader {
public:
    virtual ~SearchReader() = default;
    // The reading view; none before the reader has made it.
    virtual TextView* View() = 0;
    // The lesson the view shows.
    virtual std::uint16_t Lesson() const = 0;
    // Makes `lesson` current with `text` laid out from its top; false, with nothing changed,
    // when the view cannot take it.
    virtual bool ShowLesson(std::uint16_t lesson, ParagraphStream text) = 0;
    // Draws the page anew, with whatever goes with it (the scroll bar).
    virtual void RedrawView() = 0;
    // Sets the Bookmark mark of the lesson now shown, in the menu of `owner`.
    virtual void UpdateBookmarkCheck(WindowHandle owner) = 0;
};

// Shows a match in the view as a hit is shown: its line at the top, highlighted, the title
// banner over it. `anchor` is the match's last stored byte, `length` its bytes. Returns 1.
int ShowSearchHit(SearchReader& reader, WindowHandle owner, TextView& view, std::uint16_t anchor, std::uint16_t length);

// Searches for `pattern` (the stored search text: letter codes up to a 0) and shows the hit: 1
// found and shown, 0 otherwise. Without a hit the "Not Found!" box, owned by `owner`, is the
// only change. An empty pattern does nothing. The other lessons are read from `lessons`, which
// keeps what it decodes for the next search; a hit in one of them is shown from a copy.
int SearchAgain(SearchReader& reader, std::span<const char> pattern, WindowHandle owner, DecodedLessons& lessons);
// The same, decoding the lessons of the stored edition, or those `lessons` gives, afresh.
int SearchAgain(SearchReader& reader, std::span<const char> pattern, WindowHandle owner);
int SearchAgain(SearchReader& reader, std::span<const char> pattern, WindowHandle owner, LessonSource lessons);

}  // namespace lumenta
