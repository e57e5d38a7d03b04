#!/usr/bin/env bash
# On a real X server with a window manager and a Hebrew keyboard layout: Ctrl+= twice, Exit,
# and the next run starts at that size; F11 fills the screen and gives it back.
# Usage: zoom_x_test.sh PROGRAM
set -eu
program=$1
work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; } || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home" "$work/config"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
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
# Keys reach the window the manager makes active: wait until it runs.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
setxkbmap -layout il
settings="$XDG_CONFIG_HOME/Verdanto/Lumenta - 5765 (yid).reg"

# Starts the reader and waits until its window has the keyboard.
start() {
    "$program" --date 2005-04-10 >/dev/null 2>&1 &
    app=$!
    # A window that goes while the search walks the tree makes one search fail: ask again.
    window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name Lumenta 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "no window came up"; exit 1; }
    local active=
    for _ in $(seq 150); do
        xdotool windowactivate "$window" 2>/dev/null || true
        active=$(xdotool getactivewindow 2>/dev/null || true)
        [ "$active" = "$window" ] && break
        sleep 0.2
    done
    [ "$active" = "$window" ] || { echo "the window never got the keyboard"; exit 1; }
    sleep 1
}

# Exit by its key; a run that does not end by it is ended by SIGTERM, which also saves.
stop() {
    xdotool key --clearmodifiers ctrl+q
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$app" 2>/dev/null && { echo "Ctrl+Q did not end the run"; kill -TERM "$app"; }
    wait "$app" || true
    app=
}

# Starts the reader, sends the keys given, exits it.
run() {
    start
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.5
    done
    stop
}

stored_size() { grep -a '"FontSize"' "$settings" | sed 's/.*dword://'; }

# A first run asks for a font: a stored face skips that.
mkdir -p "$(dirname "$settings")"
printf '[HKEY_CURRENT_USER\\Software\\Verdanto\\Lumenta - 5765 (yid)]\n"FontName"="DejaVu Sans"\n' >"$settings"

run ctrl+equal ctrl+equal
[ "$(stored_size)" = "00000014" ] || { echo "size after Ctrl+= twice: $(stored_size), not 20"; exit 1; }
run ctrl+equal
[ "$(stored_size)" = "00000016" ] || { echo "the restart did not keep 20: now $(stored_size)"; exit 1; }
run ctrl+minus ctrl+0
[ "$(stored_size)" = "00000010" ] || { echo "Ctrl+- and Ctrl+0 gave $(stored_size), not 16"; exit 1; }

# F11 fills the screen; F11 again gives the window back.
start
width() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
before=$(width)
xdotool key --clearmodifiers F11
sleep 1
[ "$(width)" = 1280 ] || { echo "F11 left the window $(width) wide"; exit 1; }
xdotool key --clearmodifiers F11
sleep 1
[ "$(width)" = "$before" ] || { echo "F11 again left it $(width) wide, not $before"; exit 1; }
stop
echo "zoom and full screen on a real X server: passed"
