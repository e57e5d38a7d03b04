#!/bin/sh
# Renders a lesson's first paragraphs and a pointed sample line in three Hebrew fonts and the
# three letter bases, for looking at: points on their letters, letters right to left.
#   tools/render/render_samples.sh BUILD_DIR OUT_DIR [LESSON]
# Bases 97 and 224 expect fonts that carry the letters at the letter code's own positions or
# at a Hebrew code page's (0xE0..0xFA); Unicode fonts show other characters there.
set -eu
build=${1:?build directory}
out=${2:?output directory}
lesson=${3:-12}
render="$build/tools/render/lumenta-render-text"
sample='שָׁלוֹם לְךָ אָחִי, לֹא כֹּל שׁוֹמֵר (חָכְמָה) יֹאמַר מִלָּה'
mkdir -p "$out"
for font in "DejaVu Sans" "Frank Ruehl CLM" "Ezra SIL"; do
  name=$(printf '%s' "$font" | tr -d ' ')
  for base in 97 224 1488; do
    "$render" --font "$font" --size 24 --base "$base" --lesson "$lesson" --paragraphs 6 \
      --out "$out/lesson${lesson}_${name}_${base}.png"
    "$render" --font "$font" --size 48 --base "$base" --width 900 --text "$sample" \
      --out "$out/sample_${name}_${base}.png"
  done
done
echo "written to $out"
