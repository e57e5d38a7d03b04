#pragma once
// Regular expressions that find what the matcher finds in lesson text (codes 16..123), for the
// baselines: a letter is the class of the codes that fold as it does, '?' any code that is not
// skipped, '*' the shortest run of codes inside the paragraph, and skipped codes (the points)
// may stand between any two.

#include <string>

#include "search/matcher.h"

namespace lumenta::bench {

// A basic regular expression for GNU grep in the C locale, the bytes themselves in brackets.
std::string GrepExpression(const SearchPattern& pattern);

// A PCRE2 expression over bytes (no UTF), every code written as an escape.
std::string Pcre2Expression(const SearchPattern& pattern);

}  // namespace lumenta::bench
