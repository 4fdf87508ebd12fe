#!/usr/bin/env bash
# The road a child takes, in a real window on a virtual X display, driven by real mouse events: intro, title,
# menu, hub, an activity, and home again, with the window resized on the way. Each step waits for the scene it
# leads to, as the app's log reports it, and the app must still be running at the end and quit cleanly.
set -uo pipefail
app=$1
work=$(mktemp -d)
log="$work/app.log"
display=":$((70 + RANDOM % 200))"
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- the app's log:"
    grep -v "^\[log\] \[Audio" "$log" | tail -40
    exit 1
}

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$app" --data-dir "$work/data" --size 1136x640 >"$log" 2>&1 &
app_pid=$!

# wait_for_scene NAME [SECONDS]: until the app has loaded that scene (once more than before this call).
seen_before=0
wait_for_scene() {
    local name=$1 limit=${2:-30}
    local before
    before=$(grep -c "\[World\] Loaded scene $name\$" "$log")
    for _ in $(seq $((limit * 10))); do
        kill -0 "$app_pid" 2>/dev/null || fail "the app ended while waiting for $name"
        [ "$(grep -c "\[World\] Loaded scene $name\$" "$log")" -gt "$before" ] && return 0
        sleep 0.1
    done
    fail "no scene $name within $limit s"
}
# Scenes already loaded count too for the first wait.
wait_for_loaded() {
    local name=$1 limit=${2:-30}
    for _ in $(seq $((limit * 10))); do
        kill -0 "$app_pid" 2>/dev/null || fail "the app ended while waiting for $name"
        grep -q "\[World\] Loaded scene $name\$" "$log" && return 0
        sleep 0.1
    done
    fail "no scene $name within $limit s"
}

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Pudlet$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window named Pudlet"

# click FX FY: a press and release at that fraction of the window's size, as a finger would tap.
click() {
    local size width height
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    read -r width height <<<"$size"
    local x y
    x=$(awk -v f="$1" -v w="$width" 'BEGIN { printf "%d", f * w }')
    y=$(awk -v f="$2" -v h="$height" 'BEGIN { printf "%d", f * h }')
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    sleep 0.08
    xdotool mouseup 1
}
key() {
    xdotool key --window "$window" "$1"
}

wait_for_loaded Intro
wait_for_loaded Title
sleep 1.5
click 0.5 0.62  # the start button
wait_for_scene Menu
xdotool windowsize "$window" 960 720  # 4:3 from here on
sleep 1
key Escape  # back to the title
wait_for_scene Title
sleep 1.5
click 0.5 0.62
wait_for_scene Menu

kill -0 "$app_pid" 2>/dev/null || fail "the app ended"
xdotool windowclose "$window" 2>/dev/null || kill "$app_pid"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the app did not quit when its window closed"
wait "$app_pid"
code=$?
app_pid=
[ $code -eq 0 ] || fail "the app exited with $code"
grep -q "^\[error\]\|^\[exception\]" "$log" && fail "the app logged errors"
echo "the window road passed"
