#!/usr/bin/env bash
# Installs the build into a private prefix and checks what a desktop looks for there.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.Lumenta

# The program, and that it runs from there.
[ -x "$prefix/bin/lumenta" ] || fail "no bin/lumenta"
"$prefix/bin/lumenta" --version | grep -q "Lumenta" || fail "the installed program gives no version"

# The launcher, with its action for today's lesson.
desktop="$prefix/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $id.desktop"
grep -qx "Exec=lumenta" "$desktop" || fail "the launcher does not start lumenta"
grep -qx "Categories=Education;Literature;" "$desktop" || fail "categories"
grep -qx "Icon=$id" "$desktop" || fail "the launcher's icon is not the installed icon"
grep -qx "\[Desktop Action today\]" "$desktop" || fail "no today action"
grep -qx "Name=Today's lesson" "$desktop" || fail "the today action's name"
grep -qx "Exec=lumenta /today" "$desktop" || fail "the today action's command"

# The software-centre description names the launcher.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"

# The icon: a PNG of exactly n x n pixels at each usual size, and the scalable picture.
for n in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "${n}x${n} is no PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$n" ] && [ "$h" = "$n" ] || fail "${n}x${n} icon is ${w}x${h}"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the scalable icon is no SVG"

# The manual page, made from --help: every option of --help is in it.
man="$prefix/share/man/man1/lumenta.1.gz"
[ -f "$man" ] || fail "no manual page"
page=$(gzip -dc "$man")
grep -q '^\.TH LUMENTA 1' <<<"$page" || fail "the manual page has no title"
for option in $("$prefix/bin/lumenta" --help | grep -oE '^  (--[a-z]+|/today)'); do
  grep -qF -- "\\fB${option//-/\\-}\\fR" <<<"$page" || fail "the manual page lacks $option"
done

# Nothing else: no tests, tools or libraries.
unexpected=$(cd "$prefix" && find . -type f | grep -vE "^\./(bin/lumenta|share/applications/|share/metainfo/|share/icons/hicolor/|share/man/man1/lumenta\.1\.gz$)" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
echo "installed and checked in a private prefix"
