#pragma once
// The text column of a wide window: about 75 letters of the body font, centred, so that a
// line stays easy to follow back to its start.

namespace lumenta {

struct TextView;

inline constexpr int kColumnLetters = 75;
// A handheld's page width: a column is never narrower, so such a page is never narrowed.
inline constexpr int kNarrowestColumn = 480;

// The measure in pixels of the view's body font.
int ComfortableMeasure(TextView& view);

struct PageSpan {
    int left = 0;
    int width = 0;
};

// Where the text goes within `available`: all of it, or, when limited and wider than the
// measure, the measure centred in it.
PageSpan ColumnWithin(TextView& view, PageSpan available, bool limited);

}  // namespace lumenta
