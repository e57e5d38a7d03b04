#pragma once
// GNU grep as the baseline of a search over the edition: the lessons decompressed into one file
// in a private folder, one paragraph a record, and a basic regular expression that finds what
// the matcher finds (a letter is the bracket of the codes that fold as it does, '?' any code not
// skipped, '*' any run, skipped codes allowed between letters).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "search/matcher.h"
#include "store/lesson_store.h"

extern char** environ;

namespace lumenta::bench {

class DecodedEdition {
public:
    DecodedEdition() {
        for (int n = 1; n <= kLessonCount; ++n) lessons.push_back(LoadRecord(n));
        std::string pattern = (std::filesystem::temp_directory_path() / "lumenta-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        file = folder / "lessons";
        const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (out < 0) return;
        bool ok = true;
        for (const ParagraphStream& text : lessons)
            if (text && write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ok = false;
        written = close(out) == 0 && ok;
    }
    ~DecodedEdition() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    DecodedEdition(const DecodedEdition&) = delete;
    DecodedEdition& operator=(const DecodedEdition&) = delete;

    std::vector<ParagraphStream> lessons;
    std::filesystem::path folder, file;
    bool written = false;
};

// A bracket expression of the codes, ordered so that none of them is read as an operator.
inline std::string Bracket(const std::vector<int>& codes) {
    std::string inside;
    bool close = false, dash = false;
    for (int code : codes) {
        if (code == ']') close = true;
        else if (code == '-') dash = true;
        else inside += static_cast<char>(code);
    }
    std::string bracket = "[";
    if (close) bracket += ']';
    bracket += inside;
    if (dash) bracket += '-';
    return bracket + ']';
}

inline std::string GrepPattern(const SearchPattern& pattern) {
    std::vector<int> skipped, notSkipped;
    for (int code = 16; code < 128; ++code)
        (IsIgnorable(static_cast<std::uint8_t>(code)) ? skipped : notSkipped).push_back(code);
    std::string out;
    for (std::size_t i = 0; i < pattern.length; ++i) {
        const std::uint8_t code = pattern.codes[i];
        if (i > 0) out += Bracket(skipped) + "*";
        if (code == kWildcardRun) {
            out += ".*";
        } else if (code == kWildcardOne) {
            out += Bracket(notSkipped);
        } else {
            std::vector<int> same;
            for (int other = 16; other < 128; ++other)
                if (FoldLetter(static_cast<std::uint8_t>(other)) == FoldLetter(code)) same.push_back(other);
            out += Bracket(same);
        }
    }
    return out;
}

// Runs `argv` (looked up on PATH) with its standard output read into `output`; the exit code,
// or −1 when it did not run.
inline int RunProcess(std::vector<std::string> argv, std::string* output, bool cLocale) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> environment;
    if (cLocale) environment.emplace_back("LC_ALL=C");
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        if (cLocale && (entry.starts_with("LC_") || entry.starts_with("LANG="))) continue;
        environment.emplace_back(entry);
    }
    std::vector<char*> envp, args;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char chunk[65536];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], chunk, sizeof chunk)) > 0)
        if (output) output->append(chunk, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lumenta::bench
