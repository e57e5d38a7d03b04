#!/usr/bin/env bash
# Runs a validator on a file; any message at all fails. Skipped (77) where the validator is
# not installed (scripts/setup.sh installs it).
set -uo pipefail
tool=$1
if ! command -v "$tool" >/dev/null; then
  echo "$tool is not installed: skipped"
  exit 77
fi
output=$("$@" 2>&1)
status=$?
echo "$output"
[ $status -eq 0 ] || exit 1
# desktop-file-validate says nothing when all is well; appstreamcli ends with its verdict.
if [ "$tool" = desktop-file-validate ] && [ -n "$output" ]; then exit 1; fi
exit 0
