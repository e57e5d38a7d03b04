#!/usr/bin/env bash
# Builds Lumenta and opens the reader. Arguments go to the program (for example --date 2005-04-10).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/src/app/lumenta ]; then
  echo "==> Starting Lumenta"
  exec build/src/app/lumenta "$@"
fi
echo "==> The reader's window is not built yet; the edition it carries:"
exec build/tools/lumenta-edition list
