#!/usr/bin/env bash
# Configures and builds Lumenta in build/ (after installing what it needs). LUMENTA_WERROR=ON in
# the environment makes every warning an error (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "==> Configuring"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMENTA_WERROR="${LUMENTA_WERROR:-OFF}" >/dev/null
echo "==> Building"
cmake --build build "$@"
