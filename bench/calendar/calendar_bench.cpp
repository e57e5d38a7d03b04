// The Hebrew conversion over every day of 1583..3000, against the Gregorian conversion of the
// same days as the baseline: report HebrewSweep / GregorianSweep.

#include <benchmark/benchmark.h>

#include "calendar/gregorian.h"
#include "calendar/hebrew_calendar.h"

namespace lumenta {
namespace {

const std::int32_t kFirst = AbsoluteFromGregorian(1, 1, 1583);
const std::int32_t kLast = AbsoluteFromGregorian(12, 31, 3000);

void GregorianSweep(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int32_t a = kFirst; a <= kLast; ++a) {
            benchmark::DoNotOptimize(GregorianFromAbsolute(a));
        }
    }
    state.SetItemsProcessed(state.iterations() * (kLast - kFirst + 1));
}

void HebrewSweep(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int32_t a = kFirst; a <= kLast; ++a) {
            benchmark::DoNotOptimize(HebrewFromAbsolute(a));
        }
    }
    state.SetItemsProcessed(state.iterations() * (kLast - kFirst + 1));
}

BENCHMARK(GregorianSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(HebrewSweep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenta
