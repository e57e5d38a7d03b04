#include "view/vowel_points.h"

#include "store/paragraph_stream.h"
#include "text/letter_code.h"

namespace lumenta {
namespace {

constexpr std::uint8_t kAlef = 97;
constexpr std::uint8_t kYud = 106;
constexpr std::uint8_t kFinalKaf = 107;
constexpr std::uint8_t kLamed = 109;
constexpr std::uint8_t kFinalKafDagesh = 77;
constexpr std::uint8_t kLamedDagesh = 79;
constexpr std::uint8_t kHirik = 21;
constexpr std::uint8_t kKomets = 22;
constexpr std::uint8_t kPasekh = 23;

// The letter alone of a code that combines a point with a letter; the code itself otherwise.
std::uint8_t WithoutPoint(std::uint8_t code) {
    switch (code) {
    case 16:  // qamats + final kaf
    case 18:  // sheva + final kaf
        return kFinalKaf;
    case 17:
    case 19:
        return kFinalKafDagesh;
    case 89:  // holam + lamed with dagesh
        return kLamedDagesh;
    case 90:  // holam + lamed
        return kLamed;
    default:
        return code;
    }
}

}  // namespace

bool IsYiddishMark(std::span<const std::uint8_t> codes, std::size_t at) {
    if (at + 1 >= codes.size()) return false;
    const std::uint8_t point = codes[at];
    const std::uint8_t letter = codes[at + 1];
    if (letter == kAlef) return point == kPasekh || point == kKomets;
    if (letter != kYud) return false;
    if (point == kHirik) return true;
    // The double yud's pasekh, under either of its two letters.
    const bool yudBefore = at > 0 && codes[at - 1] == kYud;
    const bool yudAfter = at + 2 < codes.size() && codes[at + 2] == kYud;
    return point == kPasekh && (yudBefore || yudAfter);
}

bool IsYiddishParagraph(std::span<const std::uint8_t> codes) {
    int marks = 0;
    int others = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (IsPointCode(codes[i])) {
            IsYiddishMark(codes, i) ? ++marks : ++others;
        } else if (WithoutPoint(codes[i]) != codes[i]) {
            ++others;
        }
    }
    // A pointed word quoted in a Yiddish paragraph does not make it Hebrew.
    return marks > 0 && marks >= others;
}

void HideVowelPoints(std::span<std::uint8_t> stream) {
    for (const ParagraphRecord& record : Paragraphs(stream)) {
        if (record.isRule() || (record.format & kFormatRightToLeft) == 0) continue;
        const std::span<std::uint8_t> codes = stream.subspan(record.textOffset(), record.text.size());
        const bool yiddish = IsYiddishParagraph(codes);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (IsPointCode(codes[i])) {
                if (!(yiddish && IsYiddishMark(codes, i))) codes[i] = kHiddenPointCode;
            } else {
                codes[i] = WithoutPoint(codes[i]);
            }
        }
    }
}

}  // namespace lumenta
