#pragma once
// Breaking a run of letter codes into lines of a width, for every view that lays text out. The
// view measures (its width table or the platform), says how wide each line may be, and keeps
// the lines; the breaking itself is the same for all of them.

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "text/letter_code.h"

namespace lumenta {

struct LineBreakRules {
    bool rightToLeft = false;  // a code forced onto a line takes the points that go with it
    bool afterHyphen = false;  // a line may also end just after a "-"
};

// One line cut from the run: `count` codes from `start`, `width` pixels wide. A line whose first
// word hangs in a strip left of the text starts that word at `lead`; otherwise lead is start.
struct BrokenLine {
    int lead = 0;
    int start = 0;
    int count = 0;
    int width = 0;
    int hang = 0;       // the strip's width on the line whose word hangs in it, else 0
    bool last = false;  // the line ends the run
};

// What BreakLines asks of the view that keeps the lines.
template <typename Lines>
concept LineKeeper = requires(Lines& lines, const std::uint8_t* run, int& width, int& count, const BrokenLine& line) {
    { lines.RoomForLine() } -> std::same_as<bool>;  // false: no room for another line, stop
    { lines.LineLimit() } -> std::same_as<int>;     // the width the next line may take
    lines.Measure(run, width, count);               // as MeasureRun: fits count codes into width
    lines.Keep(line);
};

inline constexpr int kNoWidthLimit = 0x7FFF;

// The codes from `run` (at most `available`) that fit `limit` pixels, ending at a space (or after
// a hyphen) when the fit ends inside a word; a word wider than the limit is cut where the width
// runs out. When not even one code fits, a line that `mayForce` still takes one, so that every
// line moves the layout on.
template <LineKeeper Lines>
BrokenLine FitLine(Lines& lines, const std::uint8_t* run, int available, int limit, bool mayForce,
                   LineBreakRules rules) {
    BrokenLine line;
    line.count = available;
    line.width = limit;
    lines.Measure(run, line.width, line.count);
    if (line.count < available && run[line.count] != ' ') {
        int j = line.count - 1;
        while (j >= 1 && run[j] != ' ' && !(rules.afterHyphen && run[j] == '-')) --j;
        if (j >= 1) {
            const int kept = run[j] == '-' ? j + 1 : j;
            line.count = kept;
            line.width = kNoWidthLimit;
            lines.Measure(run, line.width, line.count);
            line.count = std::clamp(line.count, 1, kept);
        }
    }
    if (line.count == 0 && mayForce) {
        line.count = 1;
        if (rules.rightToLeft)
            while (line.count < available && IsPointCode(run[line.count])) ++line.count;
        line.width = kNoWidthLimit;
        int measured = line.count;
        lines.Measure(run, line.width, measured);
    }
    return line;
}

// Breaks the `n` codes at `text` into lines, in the order they are read, skipping the spaces
// at every break. With `hang` the first word hangs in a strip that wide, outside the first
// line's limit. False when the keeper had no room for a line.
template <LineKeeper Lines>
bool BreakLines(Lines& lines, const std::uint8_t* text, int n, int hang, LineBreakRules rules) {
    int s = 0;
    for (;;) {
        while (s < n && text[s] == ' ') ++s;
        if (s >= n) return true;
        if (!lines.RoomForLine()) return false;
        int limit = lines.LineLimit();
        const int lead = s;
        if (hang != 0) {
            while (s < n && text[s] != ' ') ++s;
            while (s < n && text[s] == ' ') ++s;
            limit = std::max(0, limit - hang);
        }
        BrokenLine line = FitLine(lines, text + s, n - s, limit, hang == 0, rules);
        line.lead = lead;
        line.start = s;
        line.hang = hang;
        line.last = s + line.count == n;
        lines.Keep(line);
        s += line.count;
        hang = 0;
    }
}

}  // namespace lumenta
