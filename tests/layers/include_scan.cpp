/*
 * Walks a source root for .h and .cpp files and judges each include against a folder order, lowest
 * layer first. A file's folder and an include's folder are the first parts of their paths, ranked
 * by RankOf, and IncludeTarget pulls the target and its opening character from each line.
 * Bracketed includes are checked only for Qt headers, and quoted ones with no slash count as
 * beside the file. Every other include must name a listed folder of equal or lower rank, and may
 * reach platform/qt only from inside it. Describe turns the collected breaches into one failure
 * message.
 */
#include "layers/include_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace lumenta::testing {
namespace {

namespace fs = std::filesystem;

// Gives the folder's position in the order, lowest layer first, or -1 when the folder is not
// listed.
int RankOf(const std::vector<std::string>& order, const std::string& folder) {
    const auto found = std::find(order.begin(), order.end(), folder);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// Returns everything before the first slash, or the whole path when there is none: 'text/fine.h'
// gives 'text', and 'x.cpp' gives 'x.cpp'.
std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// The text between the quotes or angle brackets of an include directive; empty for other lines.
std::string IncludeTarget(const std::string& line, char& opening) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    // Spaces and tabs may stand before and after the '#', so '  #  include "view/text_view.h"' is
    // still read. A missing closing quote or bracket gives an empty result, and the scan then
    // skips the line.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return {};
    opening = line[at];
    const std::size_t end = line.find(opening == '"' ? '"' : '>', at + 1);
    if (end == std::string::npos) return {};
    return line.substr(at + 1, end - at - 1);
}

}  // namespace

std::vector<LayerBreach> FindLayerBreaches(const fs::path& root, const std::vector<std::string>& order) {
    std::vector<LayerBreach> breaches;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    // Sorting makes the breaches come out in path order, whatever order the directory walk yields.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string relative = path.lexically_relative(root).generic_string();
        const std::string folder = FirstPart(relative);
        const int own = RankOf(order, folder);
        const bool qtFolder = relative.rfind("platform/qt/", 0) == 0;
        if (own < 0) {
            breaches.push_back({relative, 1, "lies in " + folder + ", which has no place in the layer order"});
            continue;
        }
        std::ifstream in(path);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            char opening = 0;
            const std::string target = IncludeTarget(line, opening);
            if (target.empty()) continue;
            if (opening == '<') {
                // Qt headers are recognised by a capital Q followed by another capital, as in
                // <QString>, so <queue> and <vector> pass.
                if (!qtFolder && target.size() > 1 && target[0] == 'Q' &&
                    std::isupper(static_cast<unsigned char>(target[1])))
                    breaches.push_back({relative, number, "includes <" + target + ">: only platform/qt uses Qt"});
                continue;
            }
            if (target.find('/') == std::string::npos) continue;  // a file beside it
            const std::string targetFolder = FirstPart(target);
            const int rank = RankOf(order, targetFolder);
            // The backend check comes before the rank check because platform may rank low. With
            // platform lowest, view including platform/qt/qt_font.h passes on rank and is caught
            // only here.
            if (!qtFolder && target.rfind("platform/qt/", 0) == 0) {
                breaches.push_back({relative, number, "includes " + target + ": only platform/qt uses the Qt backend"});
            } else if (rank < 0) {
                breaches.push_back(
                    {relative, number,
                     "includes " + target + " from " + targetFolder + ", which has no place in the layer order"});
            } else if (rank > own) {
                breaches.push_back(
                    {relative, number, "includes " + target + ": " + targetFolder + " lies above " + folder});
            }
        }
    }
    return breaches;
}

std::string Describe(const std::vector<LayerBreach>& breaches) {
    std::ostringstream out;
    for (const LayerBreach& b : breaches) out << "src/" << b.file << ":" << b.line << ": " << b.text << "\n";
    return out.str();
}

}  // namespace lumenta::testing
