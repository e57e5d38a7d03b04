/*
 * Maps language codes and locale names to the three interface languages, chooses the desktop's
 * language from the locale variables, and reorders interface text for right-to-left display.
 * LanguageOfLocale takes a locale's two-letter language part, lowercases it and looks it up in
 * kNames through LanguageFromCode; DesktopLanguage feeds it each entry of the first set variable.
 * RightToLeftDisplayOrder groups characters with the marks that follow them, settles the direction
 * of neutral characters, then emits direction runs from the line's end, reversing and mirroring
 * right-to-left ones.
 */
#include "platform/ui_language.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace lumenta {
namespace {

// Several codes may name one language, so lookups go through this table rather than LanguageCode.
struct LanguageName {
    std::string_view code;
    UiLanguage language;
};

// "iw" and "ji" are the older codes some systems still use.
constexpr LanguageName kNames[] = {
    {"en", UiLanguage::English}, {"yi", UiLanguage::Yiddish}, {"ji", UiLanguage::Yiddish},
    {"he", UiLanguage::Hebrew},  {"iw", UiLanguage::Hebrew},
};

}  // namespace

// English, and any value no case names, falls out of the switch to "en".
std::string_view LanguageCode(UiLanguage language) {
    switch (language) {
    case UiLanguage::Yiddish:
        return "yi";
    case UiLanguage::Hebrew:
        return "he";
    case UiLanguage::English:
        break;
    }
    return "en";
}

// Case-sensitive: "HE" gives none, so locale names are lowercased by LanguageOfLocale before they
// reach here.
std::optional<UiLanguage> LanguageFromCode(std::string_view code) {
    for (const LanguageName& name : kNames) {
        if (name.code == code) return name.language;
    }
    return std::nullopt;
}

// The language part ends at the first '_', '.' or '@', or runs to the end; "he_IL.UTF-8" gives
// Hebrew, while "heb" or "C" give none because the part is not two characters long.
std::optional<UiLanguage> LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, end);
    if (language.size() != 2) return std::nullopt;
    // Setting bit 0x20 lowercases ASCII capitals, so "IW" becomes "iw"; a part that still names no
    // code gives none.
    const char lower[2] = {static_cast<char>(language[0] | 0x20), static_cast<char>(language[1] | 0x20)};
    return LanguageFromCode({lower, 2});
}

bool IsRightToLeft(UiLanguage language) { return language != UiLanguage::English; }

// The first set, non-empty variable decides alone: LANGUAGE="fr:he" gives Hebrew, but
// LANGUAGE="fr" with LANG="he_IL" gives English, because LANG is never reached.
UiLanguage DesktopLanguage(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (!value || !*value) continue;
        std::string_view rest = value;
        // Only LANGUAGE holds a list; another variable's value never has a colon.
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = LanguageOfLocale(rest.substr(0, colon))) return *language;
            // The last entry has no colon after it; an empty entry, as in "::he", gives none and
            // the walk goes on.
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        return UiLanguage::English;
    }
    return UiLanguage::English;
}

namespace {

enum class Strength : std::uint8_t { Left, Right, Neutral };

bool IsHebrewMark(char16_t c) {
    return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 || c == 0x05C5 ||
           c == 0x05C7 || (c >= 0x0300 && c <= 0x036F) || c == 0xFB1E;
}

// Hebrew letters and presentation forms read right to left; ASCII letters, digits and code points
// from U+00C0 below U+0590 read left to right; spaces, punctuation and all else are neutral.
Strength StrengthOf(char16_t c) {
    if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) return Strength::Right;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 0x00C0 && c < 0x0590))
        return Strength::Left;
    return Strength::Neutral;
}

char16_t Mirrored(char16_t c) {
    switch (c) {
    case u'(':
        return u')';
    case u')':
        return u'(';
    case u'[':
        return u']';
    case u']':
        return u'[';
    case u'<':
        return u'>';
    case u'>':
        return u'<';
    default:
        return c;
    }
}

// A half-open range into the text; the strength comes from the first character and is rewritten
// for neutrals.
struct Cluster {
    std::size_t begin, end;  // a character with the points that follow it
    Strength strength;
};

}  // namespace

std::u16string RightToLeftDisplayOrder(std::u16string_view text) {
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A mark with nothing before it becomes a cluster of its own.
        if (IsHebrewMark(text[i]) && !clusters.empty()) {
            clusters.back().end = i + 1;
            continue;
        }
        clusters.push_back({i, i + 1, StrengthOf(text[i])});
    }
    // Neutrals between two left-to-right pieces join them ("1.84a", "Orvalis - 5765"); others
    // take the line's direction.
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        if (clusters[i].strength != Strength::Neutral) continue;
        std::size_t j = i;
        while (j < clusters.size() && clusters[j].strength == Strength::Neutral) ++j;
        // A neutral run at either end of the line, or touching a right-to-left cluster, becomes
        // right to left.
        const bool between = i > 0 && j < clusters.size() && clusters[i - 1].strength == Strength::Left &&
                             clusters[j].strength == Strength::Left;
        for (std::size_t k = i; k < j; ++k) clusters[k].strength = between ? Strength::Left : Strength::Right;
        // The loop's increment then lands on the strong cluster after the run, so each neutral run
        // is resolved once.
        i = j - 1;
    }
    std::u16string out;
    out.reserve(text.size());
    // Walking runs from the line's end puts the last run in reading order leftmost.
    std::size_t end = clusters.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        const Strength strength = clusters[begin].strength;
        while (begin > 0 && clusters[begin - 1].strength == strength) --begin;
        if (strength == Strength::Left) {
            // A left-to-right run is copied as one slice, its marks in stored order.
            out.append(text.substr(clusters[begin].begin, clusters[end - 1].end - clusters[begin].begin));
        } else {
            // Clusters come out last first; "(", a Hebrew letter and ")" come out as ")" mirrored
            // to "(", the letter, then "(" mirrored to ")", so the brackets still enclose it.
            for (std::size_t k = end; k > begin; --k) {
                // Its points first: drawn at the letter's own origin, their ink falls on it, as
                // the edition stores its points.
                const Cluster& cluster = clusters[k - 1];
                // A letter with marks m1, m2 comes out m2, m1, letter.
                for (std::size_t at = cluster.end; at > cluster.begin + 1; --at) out.push_back(text[at - 1]);
                out.push_back(Mirrored(text[cluster.begin]));
            }
        }
        end = begin;
    }
    return out;
}

std::u16string ShownInDisplayOrder(std::u16string_view text) {
    // Copied unchanged while the interface reads left to right.
    if (!IsRightToLeft(CurrentInterfaceLanguage())) return std::u16string(text);
    return RightToLeftDisplayOrder(text);
}

UiLanguage DesktopLanguage() {
    return DesktopLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace lumenta
