#!/usr/bin/env bash
# Brings the translation files up to date with the texts in the code: new texts are added as
# unfinished, texts no longer in the code are dropped. Run after adding or changing a Ui(...) text.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
for language in yi he; do
  "$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=Ui \
    -recursive src -target-language "$language" -ts "translations/lumenta_$language.ts"
done
