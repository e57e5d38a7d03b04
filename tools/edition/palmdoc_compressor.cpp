/*
 * Compresses a byte block into the PalmDoc format by searching for the cheapest encoding rather
 * than choosing greedily. FindMatches first records, for each position, the longest earlier repeat
 * within reach. CompressPalmDoc then fills a cost table over positions and open literal-run
 * lengths, and walks back from the cheapest end to recover a list of steps. It writes that list
 * out as bytes, merging consecutive literal steps into counted runs. The match table is shared by
 * the search and the writer, which reads each match's distance from it.
 */
#include "palmdoc_compressor.h"

#include <algorithm>
#include <array>
#include <limits>

namespace lumenta::edition {
namespace {

struct Match {
    // Zero means no match; otherwise the length lies in 3..10.
    std::uint8_t length = 0;  // 0: none
    std::uint16_t distance = 0;
};

// The longest match (up to kMaxMatch) at every position, found through hash chains over the
// first three bytes. The nearest of equally long matches wins.
std::vector<Match> FindMatches(std::span<const std::uint8_t> in) {
    const std::size_t n = in.size();
    std::vector<Match> matches(n);
    // Fewer than three bytes cannot hold a match, so every entry keeps length zero.
    if (n < kMinMatch) return matches;
    constexpr std::size_t kHashSize = 1 << 16;
    // head holds the latest position seen for each hash, and previous links each position to the
    // prior one with the same hash, so a chain runs from nearest to farthest.
    std::vector<std::int32_t> head(kHashSize, -1);
    std::vector<std::int32_t> previous(n, -1);
    auto hash = [&](std::size_t i) {
        return (in[i] * 506832829u ^ in[i + 1] * 2654435761u ^ in[i + 2]) & (kHashSize - 1);
    };

    // The last two positions have no three bytes to hash and keep no match.
    for (std::size_t i = 0; i + kMinMatch <= n; ++i) {
        const std::size_t h = hash(i);
        const std::size_t limit = std::min(kMaxMatch, n - i);
        Match best;
        // Because chains run nearest first, the first position beyond kMaxDistance ends the walk.
        // Hash collisions only cost time, since the bytes themselves are compared.
        for (std::int32_t j = head[h]; j >= 0 && i - j <= kMaxDistance; j = previous[j]) {
            std::size_t length = 0;
            while (length < limit && in[j + length] == in[i + length]) ++length;
            // Strict greater-than keeps the nearer of two equal lengths. A match reaching limit
            // cannot be beaten, so the walk stops there.
            if (length >= kMinMatch && length > best.length) {
                best = {static_cast<std::uint8_t>(length), static_cast<std::uint16_t>(i - j)};
                if (length == limit) break;
            }
        }
        matches[i] = best;
        // Position i joins its chain only after its own search, so it never matches itself.
        previous[i] = head[h];
        head[h] = static_cast<std::int32_t>(i);
    }
    return matches;
}

// In PalmDoc, bytes 1..8 and 0x80..0xFF are codes for literal runs, back-references and space
// pairs, so only zero and 0x09..0x7F may stand for themselves.
bool IsPlainByte(std::uint8_t b) { return b == 0 || (b >= 0x09 && b <= 0x7F); }

enum class Step : std::uint8_t { None, Plain, SpacePair, Match, Literal };

struct State {
    std::uint32_t cost = std::numeric_limits<std::uint32_t>::max();
    Step step = Step::None;
    std::uint8_t length = 0;   // bytes the step took
    // fromRun is the back link the walk back follows.
    std::uint8_t fromRun = 0;  // the open literal run before the step
};

}  // namespace

std::vector<std::uint8_t> CompressPalmDoc(std::span<const std::uint8_t> in) {
    const std::size_t n = in.size();
    const std::vector<Match> matches = FindMatches(in);

    // states[i][k]: the cheapest encoding of the first i bytes that ends inside a literal run
    // holding k bytes (k = 0: no run open).
    constexpr std::size_t kRuns = kMaxLiteralRun + 1;
    std::vector<std::array<State, kRuns>> states(n + 1);
    states[0][0].cost = 0;
    auto relax = [&](std::size_t to, std::size_t run, std::uint32_t cost, Step step, std::size_t length,
                     std::size_t fromRun) {
        State& s = states[to][run];
        if (cost < s.cost) s = {cost, step, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(fromRun)};
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < kRuns; ++k) {
            const std::uint32_t cost = states[i][k].cost;
            // Skips states that no encoding reaches.
            if (cost == std::numeric_limits<std::uint32_t>::max()) continue;
            const std::uint8_t b = in[i];
            if (IsPlainByte(b)) relax(i + 1, 0, cost + 1, Step::Plain, 1, k);
            // A space followed by 0x40..0x7F fits in one byte. For 0x20 0x41 the byte written is
            // 0x41 ^ 0x80 = 0xC1.
            if (b == 0x20 && i + 1 < n && in[i + 1] >= 0x40 && in[i + 1] <= 0x7F) {
                relax(i + 2, 0, cost + 1, Step::SpacePair, 2, k);
            }
            // Every length from 3 up to the longest is tried, because a prefix of a match is still
            // a match at the same distance, and a shorter copy may leave a cheaper tail.
            for (std::size_t m = kMinMatch; m <= matches[i].length; ++m) relax(i + m, 0, cost + 2, Step::Match, m, k);
            // Joining an open run of 1..7 costs one byte. With no run open, or a full run of 8, a
            // new run also pays its count byte. Example: three high bytes in a row cost 2 + 1 + 1
            // = 4, written as 03 and the three bytes.
            if (k >= 1 && k < kMaxLiteralRun) {
                relax(i + 1, k + 1, cost + 1, Step::Literal, 1, k);
            } else {
                relax(i + 1, 1, cost + 2, Step::Literal, 1, k);
            }
        }
    }

    // Walk back from the cheapest end state to recover the steps.
    std::size_t run = 0;
    // Ties go to the shorter open run. Empty input leaves both steps and output empty.
    for (std::size_t k = 1; k < kRuns; ++k) {
        if (states[n][k].cost < states[n][run].cost) run = k;
    }
    std::vector<std::pair<std::size_t, State>> steps;
    for (std::size_t i = n; i > 0;) {
        const State& s = states[i][run];
        steps.emplace_back(i - s.length, s);
        run = s.fromRun;
        i -= s.length;
    }
    std::reverse(steps.begin(), steps.end());

    std::vector<std::uint8_t> out;
    out.reserve(n);
    for (std::size_t t = 0; t < steps.size(); ++t) {
        const auto& [at, s] = steps[t];
        switch (s.step) {
        case Step::Plain:
            out.push_back(in[at]);
            break;
        case Step::SpacePair:
            out.push_back(static_cast<std::uint8_t>(in[at + 1] ^ 0x80));
            break;
        case Step::Match: {
            // Example: distance 5 and length 4 give x = 5 << 3 | 1 = 41, written as 0x80 0x29.
            // Distances up to 2047 keep the first byte within 0x80..0xBF.
            const unsigned x = static_cast<unsigned>(matches[at].distance) << 3 | (s.length - kMinMatch);
            out.push_back(static_cast<std::uint8_t>(0x80 | x >> 8));
            out.push_back(static_cast<std::uint8_t>(x));
            break;
        }
        case Step::Literal: {
            // A run starts here: count the literal steps that continue it.
            std::size_t count = 1;
            // A continuing step's fromRun equals the bytes already in the run. A step that opens a
            // new run has fromRun 0 or 8, so it ends the count.
            while (count < kMaxLiteralRun && t + count < steps.size() &&
                   steps[t + count].second.step == Step::Literal && steps[t + count].second.fromRun == count) {
                ++count;
            }
            out.push_back(static_cast<std::uint8_t>(count));
            for (std::size_t c = 0; c < count; ++c) out.push_back(in[at + c]);
            // Skips the literal steps just merged into this run.
            t += count - 1;
            break;
        }
        case Step::None:
            break;
        }
    }
    return out;
}

}  // namespace lumenta::edition
