/*
 * Flags source lines outside platform/qt that pack or unpack a message by hand, using a fixed list
 * of regular expressions. Files are gathered recursively, sorted by path and read line by line.
 * Each line is tried against the rules in order and reported with the first rule that matches.
 * Results use LayerBreach, so Describe formats them like include breaches.
 */
#include "layers/payload_scan.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>

namespace lumenta::testing {
namespace {

namespace fs = std::filesystem;

struct Rule {
    std::regex pattern;
    const char* text;
};

const std::vector<Rule>& Rules() {
    // Built once on first use and shared by every later call. The word boundaries stop longer
    // names such as 'LParamX' from matching, and in the static_cast rule '[^;>]*' stops at the
    // first '>', so only a pointer type closing the cast matches.
    static const std::vector<Rule> rules = {
        {std::regex(R"(\b(LParam|WParam)\b)"), "packs a message in two words"},
        {std::regex(R"(reinterpret_cast<[^;]*>\s*\(\s*[\w.>-]*\b(message|payload|parameter|first|second)\b)"),
         "casts a message's payload by hand"},
        {std::regex(R"(static_cast<[^;>]*\*\s*>\s*\(\s*[\w.>-]*\b(payload|parameter)\b)"),
         "casts a message's payload by hand"},
    };
    return rules;
}

}  // namespace

std::vector<LayerBreach> FindPayloadCasts(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<LayerBreach> breaches;
    for (const fs::path& path : files) {
        const std::string relative = path.lexically_relative(root).generic_string();
        if (relative.rfind("platform/qt/", 0) == 0) continue;
        std::ifstream in(path);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (const Rule& rule : Rules()) {
                if (!std::regex_search(line, rule.pattern)) continue;
                breaches.push_back({relative, number, rule.text});
                // Stops at the first matching rule, so a line gives at most one breach.
                break;
            }
        }
    }
    return breaches;
}

}  // namespace lumenta::testing
