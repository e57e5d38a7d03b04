/*
 * Builds regular expressions that match what a search pattern matches, over codes 16..127. Classes
 * splits those codes into skipped and not skipped by IsIgnorable, and SameFold gathers the codes
 * whose FoldLetter equals that of a letter. The two public builders turn each pattern code into a
 * class, with a starred class of skipped codes before every code after the first.
 */
#include "equivalent_expression.h"

#include <cstdio>
#include <vector>

namespace lumenta::bench {
namespace {

struct CodeClasses {
    std::vector<int> skipped, notSkipped;
};

CodeClasses Classes() {
    CodeClasses classes;
    for (int code = 16; code < 128; ++code)
        (IsIgnorable(static_cast<std::uint8_t>(code)) ? classes.skipped : classes.notSkipped).push_back(code);
    return classes;
}

std::vector<int> SameFold(std::uint8_t code) {
    std::vector<int> same;
    for (int other = 16; other < 128; ++other)
        if (FoldLetter(static_cast<std::uint8_t>(other)) == FoldLetter(code)) same.push_back(other);
    return same;
}

// A bracket expression of the given codes, ordered so that none of them is read as an operator.
std::string Bracket(const std::vector<int>& codes) {
    std::string inside;
    bool close = false, dash = false;
    for (int code : codes) {
        // In a POSIX bracket, ']' is literal only when first and '-' only when last, so both are
        // held back and placed there: codes {45, 93, 97} give "[]a-]".
        if (code == ']') close = true;
        else if (code == '-') dash = true;
        else inside += static_cast<char>(code);
    }
    // Appended in place: GCC 12 at -O3 takes "[" + std::string(...) for an overlapping copy.
    std::string bracket = "[";
    if (close) bracket += ']';
    bracket += inside;
    if (dash) bracket += '-';
    return bracket + ']';
}

std::string EscapedClass(const std::vector<int>& codes) {
    std::string out = "[";
    for (int code : codes) {
        char escape[8];
        // Every code is written as \xNN, so no byte has a special meaning inside the PCRE2 class.
        std::snprintf(escape, sizeof escape, "\\x%02x", code);
        out += escape;
    }
    return out + "]";
}

}  // namespace

std::string GrepExpression(const SearchPattern& pattern) {
    const CodeClasses classes = Classes();
    std::string out;
    for (std::size_t i = 0; i < pattern.length; ++i) {
        const std::uint8_t code = pattern.codes[i];
        if (i > 0) out += Bracket(classes.skipped) + "*";
        if (code == kWildcardRun) out += ".*";
        else if (code == kWildcardOne) out += Bracket(classes.notSkipped);
        else out += Bracket(SameFold(code));
    }
    return out;
}

std::string Pcre2Expression(const SearchPattern& pattern) {
    const CodeClasses classes = Classes();
    std::string out;
    for (std::size_t i = 0; i < pattern.length; ++i) {
        const std::uint8_t code = pattern.codes[i];
        if (i > 0) out += EscapedClass(classes.skipped) + "*";
        // Any run of bytes other than 0, taken as short as possible.
        if (code == kWildcardRun) out += "[^\\x00]*?";
        else if (code == kWildcardOne) out += EscapedClass(classes.notSkipped);
        else out += EscapedClass(SameFold(code));
    }
    return out;
}

}  // namespace lumenta::bench
