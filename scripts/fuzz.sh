#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 300).
# Seeds come from the edition's own records; findings land in build-fuzz/findings/.
# Exits non-zero when a target does not build, or crashes or reports a finding, after running
# all of them (CI runs it briefly).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
bash scripts/setup.sh
echo "==> Building the fuzz targets with clang"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DLUMENTA_FUZZ=ON -DLUMENTA_TESTS=OFF -DLUMENTA_BENCH=OFF -DLUMENTA_QT=OFF \
  -DLUMENTA_WERROR="${LUMENTA_WERROR:-OFF}" >/dev/null
# Everything, so that a target added to fuzz/ is built (and run below) without a change here.
cmake --build build-fuzz
mkdir -p build-fuzz/corpus/store build-fuzz/corpus/layout build-fuzz/corpus/index build-fuzz/corpus/search build-fuzz/findings
for n in 1 9 100 181 267 index; do
  build-fuzz/tools/lumenta-edition raw "$n" > "build-fuzz/corpus/store/record-$n"
done
for n in 1 9 100; do  # three header bytes (width, letter base, highlight), then a lesson
  { printf '\xe8\x02\x10'; build-fuzz/tools/lumenta-edition stream "$n"; } > "build-fuzz/corpus/layout/lesson-$n"
done
# Six header bytes (width, height, font and letter base, lesson low and high, taps), then the index.
{ printf '\xf0\xff\x0c\x46\x00\x11'; build-fuzz/tools/lumenta-edition stream index; } > build-fuzz/corpus/index/index
{ printf '\x05\x40\x01\x14\x00\x07'; build-fuzz/tools/lumenta-edition stream index; } > build-fuzz/corpus/index/narrow
# Four header bytes (pattern length, start offset low and high, letter base), the pattern, a lesson.
byte() { printf "\\$(printf '%03o' "$1")"; }
while read -r length low high base pattern lesson; do
  { byte "$length"; byte "$low"; byte "$high"; byte "$base"; printf '%s' "$pattern"
    build-fuzz/tools/lumenta-edition stream "$lesson"; } > "build-fuzz/corpus/search/seed-$lesson"
done <<'SEEDS'
3 0 0 2 emo 1
5 0 16 0 a*e?m 9
4 255 255 1 ?xje 100
SEEDS

# The parsers of outside data beside the store: seeds written here, small and our own.
mkdir -p build-fuzz/corpus/settings_text build-fuzz/corpus/settings_number build-fuzz/corpus/bookmarks \
  build-fuzz/corpus/command_line
printf '; Lumenta settings\n[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n"Flags"=dword:d1140040\n"FontName"="David CLM"\n"SearchString"=hex:61,62,00\n"Bookmarks"=hex:05,00,\\\n  07,00,00,00\n"S"=hex(1):41,00,00,00\n"N"=hex(4):10,00,00,00\n' \
  > build-fuzz/corpus/settings_text/product
printf '"Lesson"=dword:5\r"Flags"=-\r\n; a comment \\\n@="x"\n' > build-fuzz/corpus/settings_text/endings
printf '1\0006\000\000\000' > build-fuzz/corpus/settings_number/sixteen
printf '4\0002\000a\000' > build-fuzz/corpus/settings_number/letters
{ printf '\x06\x00\x05\x00\x07\x00\x00\x00'; build-fuzz/tools/lumenta-edition stream index; } \
  > build-fuzz/corpus/bookmarks/with-index
printf '\x04\x00\x01\x00\x02\x00\x41\x10\xc1\x01ab\x00\x00\x00\x00\x00\x00' > build-fuzz/corpus/bookmarks/small
printf -- '--date\0002005-02-28\000--size\000480x640\000/today' > build-fuzz/corpus/command_line/options
printf -- '--screenshot=a.png\000--size=10000x1' > build-fuzz/corpus/command_line/equals
printf -- '--text\000--lesson\0009' > build-fuzz/corpus/command_line/text-lesson
printf -- '--pdf\000a.pdf\000--lesson\000267' > build-fuzz/corpus/command_line/pdf-lesson

programs=$(find build-fuzz/fuzz -maxdepth 1 -type f -executable -name '*_fuzzer' | sort)
[ -n "$programs" ] || { echo "!!! No fuzz target was built" >&2; exit 1; }
failed=()
for program in $programs; do
  target=$(basename "$program" _fuzzer)
  case "$target" in
    store|layout|index|search) max_len=16384 ;;  # a record or a lesson with a few header bytes
    *) max_len=65536 ;;
  esac
  mkdir -p "build-fuzz/corpus/$target"
  echo "==> Fuzzing the $target for $seconds s"
  status=0
  "$program" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$target-" "build-fuzz/corpus/$target" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "!!! The $target fuzzer failed (exit status $status); what it found is in build-fuzz/findings/" >&2
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "==> Failed: ${failed[*]}" >&2
  exit 1
fi
echo "==> Every fuzz target ran for $seconds s without a finding"
