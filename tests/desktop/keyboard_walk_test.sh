#!/usr/bin/env bash
# The reader by keys alone on a real X server with a window manager and a Hebrew keyboard
# layout, at 1x and 2x: open the index, expand a section, open a lesson; the font chooser, Tab
# to the sizes, pick one, OK; search and search again; About and back. A picture of every
# screen on the way goes to OUTDIR, to be looked at.
# Usage: keyboard_walk_test.sh PROGRAM GRABBER OUTDIR [SCALE...]
set -eu
program=$1 grab=$2 out=$3
shift 3
scales=${*:-1 2}
mkdir -p "$out"
work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; } || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "keyboard walk at ${tag:-?}: $*"
    exit 1
}
mkdir -m 700 "$work/runtime" "$work/home" "$work/config"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
# The server picks a free display and says which; one that lost its display to a server started
# at the same moment has ended, and another is started.
for _ in $(seq 5); do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    sleep 0.5
    kill -0 "$server" 2>/dev/null && [ -s "$work/display" ] && break
    server=
done
[ -n "$server" ] || { echo "no X server could be started"; exit 1; }
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
setxkbmap -layout il
settings="$XDG_CONFIG_HOME/Verdanto/Lumenta - 5765 (yid).reg"

active() { xdotool getactivewindow 2>/dev/null || true; }
# Waits until the window with the keyboard is another than $1, and names it.
other_than() {
    local now
    for _ in $(seq 60); do
        now=$(active)
        [ -n "$now" ] && [ "$now" != "$1" ] && { echo "$now"; return 0; }
        sleep 0.1
    done
    return 1
}
# Waits until window $1 has the keyboard.
back_to() {
    for _ in $(seq 60); do
        [ "$(active)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# Keys as xdotool names them, each pressed and released on the window with the keyboard.
keys() {
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.25
    done
}
# A picture of the whole screen as it shows now.
shot() {
    sleep 0.5
    "$grab" "$out/x$scale-$1.png" || fail "no picture of $1"
}
stored_size() { grep -a '"FontSize"' "$settings" | sed 's/.*dword://'; }

for scale in $scales; do
    tag=x$scale
    rm -rf "${XDG_CONFIG_HOME:?}"/*
    mkdir -p "$(dirname "$settings")"
    printf '[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n"FontName"="DejaVu Sans"\n"FontSize"=dword:00000014\n' >"$settings"
    QT_SCALE_FACTOR=$scale "$program" --date 2005-04-10 >"$out/x$scale-program.log" 2>&1 &
    app=$!
    main=
    for _ in $(seq 150); do
        main=$(xdotool search --onlyvisible --name Lumenta 2>/dev/null | head -1 || true)
        [ -n "$main" ] && break
        sleep 0.2
    done
    [ -n "$main" ] || fail "no window came up"
    for _ in $(seq 50); do
        xdotool windowactivate "$main" 2>/dev/null || true
        [ "$(active)" = "$main" ] && break
        sleep 0.2
    done
    back_to "$main" || fail "the window never got the keyboard"
    sleep 1
    shot 01-start

    # Ctrl+D on a Hebrew layout: the key that bears D gives gimel.
    keys ctrl+hebrew_gimel
    other_than "$main" >/dev/null || fail "Ctrl+D opened no index"
    shot 02-index
    keys Home Right
    shot 03-index-expanded
    keys Down Return
    back_to "$main" || fail "Enter in the index opened no lesson"
    shot 04-lesson

    keys ctrl+hebrew_kaph
    other_than "$main" >/dev/null || fail "Ctrl+F opened no font chooser"
    shot 05-font
    keys Tab
    shot 06-font-sizes
    keys Down Down
    shot 07-font-size-picked
    keys Return
    back_to "$main" || fail "Enter did not close the font chooser"
    shot 08-font-chosen

    keys alt+F3
    other_than "$main" >/dev/null || fail "Alt+F3 opened no search"
    shot 09-search
    # Alef from the letter keyboard: its key cursor starts on it.
    keys Tab
    shot 10-search-keyboard
    keys Left
    shot 11-search-key-cursor
    keys Right Return Tab
    shot 12-search-ok
    keys space
    back_to "$main" || fail "the search for alef found nothing"
    shot 13-search-hit
    keys F3
    shot 14-search-again

    # About, from the Go menu: Alt+G, then A. Menu letters answer only the Latin layout.
    setxkbmap -layout us
    keys alt+g
    shot 15-go-menu
    keys a
    setxkbmap -layout il
    other_than "$main" >/dev/null || fail "the Go menu's A opened no About box"
    shot 16-about
    keys Tab
    shot 17-about-tab
    keys Escape
    back_to "$main" || fail "Escape did not close About"
    shot 18-back

    keys ctrl+slash
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$app" 2>/dev/null && { echo "Ctrl+Q did not end the run at $tag"; kill -TERM "$app"; }
    wait "$app" || true
    app=
    [ "$(stored_size)" != "00000014" ] || fail "the size picked by keys was not kept"
done
echo "keyboard walk on a real X server: passed; pictures in $out"
