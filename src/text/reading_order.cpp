#include "text/reading_order.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "text/letter_code.h"

namespace lumenta {
namespace {

constexpr char16_t kDagesh = 0x05BC;
constexpr char16_t kShinDot = 0x05C1;
constexpr char16_t kSinDot = 0x05C2;
constexpr char16_t kHolam = 0x05B9;
constexpr char16_t kShin = 0x05E9;

struct Decomposition {
    char16_t form;
    char16_t letter;
    char16_t marks[2];  // 0 where unused
};

// The canonical decompositions of the presentation forms the letter code yields.
constexpr Decomposition kForms[] = {
    {0xFB2A, kShin, {kShinDot, 0}},      {0xFB2B, kShin, {kSinDot, 0}},  {0xFB2C, kShin, {kDagesh, kShinDot}},
    {0xFB2D, kShin, {kDagesh, kSinDot}}, {0xFB31, 0x05D1, {kDagesh, 0}}, {0xFB32, 0x05D2, {kDagesh, 0}},
    {0xFB33, 0x05D3, {kDagesh, 0}},      {0xFB34, 0x05D4, {kDagesh, 0}}, {0xFB35, 0x05D5, {kDagesh, 0}},
    {0xFB36, 0x05D6, {kDagesh, 0}},      {0xFB38, 0x05D8, {kDagesh, 0}}, {0xFB39, 0x05D9, {kDagesh, 0}},
    {0xFB3A, 0x05DA, {kDagesh, 0}},      {0xFB3B, 0x05DB, {kDagesh, 0}}, {0xFB3C, 0x05DC, {kDagesh, 0}},
    {0xFB3E, 0x05DE, {kDagesh, 0}},      {0xFB40, 0x05E0, {kDagesh, 0}}, {0xFB41, 0x05E1, {kDagesh, 0}},
    {0xFB44, 0x05E4, {kDagesh, 0}},      {0xFB46, 0x05E6, {kDagesh, 0}}, {0xFB47, 0x05E7, {kDagesh, 0}},
    {0xFB48, 0x05E8, {kDagesh, 0}},      {0xFB49, kShin, {kDagesh, 0}},  {0xFB4A, 0x05EA, {kDagesh, 0}},
    {0xFB4B, 0x05D5, {kHolam, 0}},
};

// Unicode's canonical combining classes of the Hebrew marks; 0 for everything else.
int CombiningClass(char16_t c) {
    if (c >= 0x05B0 && c <= 0x05B9) return 10 + (c - 0x05B0);
    switch (c) {
    case 0x05BA:
        return 19;
    case 0x05BB:
        return 20;
    case kDagesh:
        return 21;
    case kShinDot:
        return 24;
    case kSinDot:
        return 25;
    default:
        return 0;
    }
}

// One letter with its marks: the letter first, the marks after it in canonical order.
class Cluster {
public:
    void Letter(char16_t unit) {
        letter_ = unit;
        // The forms are listed in order: most letters lie outside their range.
        if (unit < kForms[0].form || unit > kForms[std::size(kForms) - 1].form) return;
        for (const Decomposition& d : kForms) {
            if (d.form != unit) continue;
            letter_ = d.letter;
            for (char16_t mark : d.marks)
                if (mark) marks_.push_back(mark);
            return;
        }
    }
    void Mark(char16_t unit) { marks_.push_back(unit); }
    void AppendTo(std::u16string& out) {
        if (letter_) out.push_back(letter_);
        // A letter carries a handful of marks at most: a stable insertion sort, in place.
        for (std::size_t i = 1; i < marks_.size(); ++i) {
            const char16_t mark = marks_[i];
            const int cls = CombiningClass(mark);
            std::size_t j = i;
            for (; j > 0 && CombiningClass(marks_[j - 1]) > cls; --j) marks_[j] = marks_[j - 1];
            marks_[j] = mark;
        }
        out.append(marks_);
    }

private:
    char16_t letter_ = 0;
    // Short enough to stay inside the string itself, without the heap.
    std::u16string marks_;
};

// What one letter code holds, in Unicode, taken apart.
void AddCode(Cluster& cluster, std::uint8_t code) {
    if (code == kHiddenPointCode) return;
    if (code < kFirstLetterCode || code > kLastLetterCode) {
        cluster.Letter(code);
        return;
    }
    const UnicodeLetter u = LetterToUnicode(code);
    if (u.second) {
        // A pair is point and letter.
        cluster.Letter(u.second);
        cluster.Mark(u.first);
    } else if (IsPointCode(code)) {
        cluster.Mark(u.first);
    } else {
        cluster.Letter(u.first);
    }
}

// A stretch of stored codes: points and the letter after them, or a lone code.
struct Span {
    std::size_t begin;
    std::size_t end;
};

void AppendSpan(std::u16string& out, std::span<const std::uint8_t> codes, const Span& s, bool mirror) {
    Cluster cluster;
    if (s.end - s.begin == 1) {
        AddCode(cluster, mirror ? static_cast<std::uint8_t>(MirroredBracket(codes[s.begin])) : codes[s.begin]);
    } else {
        for (std::size_t k = s.begin; k < s.end; ++k) AddCode(cluster, codes[k]);
    }
    cluster.AppendTo(out);
}

std::u16string RightToLeftInReadingOrder(std::span<const std::uint8_t> codes) {
    std::vector<Span> spans;
    for (std::size_t k = 0; k < codes.size();) {
        std::size_t end = k;
        while (end < codes.size() && IsPointCode(codes[end])) ++end;
        // Points lie before the letter that carries them; a point left over at the end
        // stands alone.
        if (end < codes.size()) ++end;
        spans.push_back({k, end});
        k = end;
    }
    std::u16string out;
    out.reserve(codes.size() + codes.size() / 4);
    // Read from the last stored span to the first, except that a number, with separators
    // between its digits, was stored in its own order.
    const auto characterAt = [&](std::size_t i) -> char32_t {
        return spans[i].end - spans[i].begin == 1 ? codes[spans[i].begin] : 0;
    };
    ForEachPieceReversed(spans.size(), characterAt, [&](std::size_t begin, std::size_t end, bool number) {
        for (std::size_t k = begin; k < end; ++k) AppendSpan(out, codes, spans[k], !number);
    });
    return out;
}

}  // namespace

std::u16string ReadingOrderText(std::span<const std::uint8_t> codes, bool rightToLeft) {
    const auto zero = std::find(codes.begin(), codes.end(), std::uint8_t{0});
    codes = codes.first(static_cast<std::size_t>(zero - codes.begin()));
    if (rightToLeft) return RightToLeftInReadingOrder(codes);
    return std::u16string(codes.begin(), codes.end());
}

}  // namespace lumenta
