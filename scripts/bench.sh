#!/usr/bin/env bash
# Builds optimised in build-bench/ and runs every benchmark program. Extra arguments go to
# each program (for example --benchmark_filter=Decompress).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "==> Building the benchmarks"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENTA_TESTS=OFF >/dev/null
cmake --build build-bench
for program in $(find build-bench/bench -type f -executable -name '*_bench' | sort); do
  echo "==> $program"
  "$program" "$@"
done
