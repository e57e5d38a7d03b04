#!/usr/bin/env bash
# Formats the C++ sources in place with clang-format and .clang-format. With --check it changes
# nothing and exits non-zero, naming the files, when any would change. Other arguments narrow it
# to those files or folders (default: src tests bench fuzz tools).
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
formatter="${CLANG_FORMAT:-clang-format}"
command -v "$formatter" >/dev/null || { echo "clang-format is missing: apt-get install clang-format" >&2; exit 1; }
[ $# -ne 0 ] || set -- src tests bench fuzz tools
mapfile -d '' files < <(git ls-files -z -- "$@" | grep -zE '\.(cpp|h)$' || true)
[ ${#files[@]} -ne 0 ] || { echo "==> No C++ files under: $*"; exit 0; }
if [ "$check" -eq 1 ]; then
  changed=()
  for f in "${files[@]}"; do
    "$formatter" --style=file "$f" | cmp -s - "$f" || changed+=("$f")
  done
  if [ ${#changed[@]} -ne 0 ]; then
    printf '%s\n' "${changed[@]}"
    echo "==> ${#changed[@]} of ${#files[@]} files would change (bash scripts/format.sh formats them)" >&2
    exit 1
  fi
  echo "==> All ${#files[@]} files are formatted"
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$formatter" -i --style=file
echo "==> Formatted ${#files[@]} files"
