#!/usr/bin/env bash
# Builds optimised in build-bench/ and runs every benchmark program to its end. Extra arguments
# go to each program (for example --benchmark_filter=Decompress). With --brief as the first
# argument each benchmark runs once, shortly (CI: a benchmark that crashes fails the run).
# Exits non-zero when any program failed, after running all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
brief=()
if [ "${1:-}" = "--brief" ]; then
  shift
  export LUMENTA_BENCH_BRIEF=1
  brief=(--benchmark_min_time=0.01 --benchmark_repetitions=1)
fi
bash scripts/setup.sh
echo "==> Building the benchmarks"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENTA_TESTS=OFF \
  -DLUMENTA_WERROR="${LUMENTA_WERROR:-OFF}" >/dev/null
cmake --build build-bench
failed=()
for program in $(find build-bench/bench -type f -executable -name '*_bench' | sort); do
  echo "==> $program"
  status=0
  "$program" "${brief[@]}" "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "!!! $program failed (exit status $status)" >&2
    failed+=("$program")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "==> Failed: ${failed[*]}" >&2
  exit 1
fi
echo "==> Every benchmark ran to its end"
