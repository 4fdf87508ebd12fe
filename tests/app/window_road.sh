#!/usr/bin/env bash
# The road a child takes, in a real window on a virtual X display, driven by real mouse events: intro, title,
# menu, the hub with a baby carried about, the drink activity, and home twice, with the window resized on the way.
# Each step waits for the scene it leads to, as the app's log reports it, and the app must still be running at
# the end and quit cleanly. Where the hero sits in the hub is drawn at random, so the way to the drink's entrance
# is found on the screen itself (screen_match.py and the entrance's picture in drink-entrance.template, taken from
# a shot of the hub at 1136 x 640).
set -uo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
log="$work/app.log"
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

mkdir "$work/screen"
# The server picks a free display and names it on the pipe, once it takes connections.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -fbdir "$work/screen" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual display did not start"
export DISPLAY=":$(head -1 "$work/display")"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$app" --data-dir "$work/data" --size 1136x640 >"$log" 2>&1 &
app_pid=$!

# wait_for_scene NAME [SECONDS]: until the app has loaded that scene (once more than before this call).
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
eval "$(xdotool getwindowgeometry --shell "$window")"  # X and Y: where the window's pixels lie on the screen

# Positions are window pixels from the top left, for the 1136 x 640 window the app opens with.
press() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1; }
release() { xdotool mouseup 1; }
click() {
    press "$1" "$2"
    sleep 0.08
    release
}
# drag X1 Y1 X2 Y2 SECONDS: a held finger moving steadily from one place to another.
drag_to() {
    local steps=20 i
    for i in $(seq $steps); do
        xdotool mousemove --window "$window" \
            "$(awk -v a="$1" -v b="$3" -v i="$i" -v n=$steps 'BEGIN { printf "%d", a + (b - a) * i / n }')" \
            "$(awk -v a="$2" -v b="$4" -v i="$i" -v n=$steps 'BEGIN { printf "%d", a + (b - a) * i / n }')"
        sleep "$(awk -v t="$5" -v n=$steps 'BEGIN { printf "%.3f", t / n }')"
    done
}
key() { xdotool key --window "$window" "$1"; }
# bottle_at XMIN XMAX: the left edge of the drink's entrance (its bottle) on the hub's floor, where it shows
# between XMIN and XMAX; nothing when it does not.
bottle_at() {
    local x score
    read -r x score < <(python3 "$here/screen_match.py" find "$work/screen/Xvfb_screen0" "$X" "$Y" 1136 640 \
        "$here/drink-entrance.template" 425 "$1" "$2")
    [ -n "${x:-}" ] && awk -v s="$score" 'BEGIN { exit !(s < 20) }' && echo "$x"
}

wait_for_loaded Intro
wait_for_loaded Title
sleep 3
click 464 395  # the babies' start button, left of the yard's
wait_for_scene Menu
sleep 3        # the fade, then the babies pop in
click 248 450  # Wubbin
wait_for_scene World
sleep 3
# Carry the hero (it sits in the middle of the view as the hub opens) to the drink's entrance. Held at the
# screen's left edge, a carried baby draws the camera along the strip; anywhere in the middle three fifths it
# lets the camera rest. So the hero is held at the left of that middle, out of the way, while the road looks for
# the entrance's bottle to its right, and drawn to the edge for a moment when it is not there yet. Once it shows,
# the hero is carried over it, held still and let go.
press 568 530
drag_to 568 530 280 300 0.5
bottle=
for _ in $(seq 60); do  # a lap of the strip takes some 20 of these
    sleep 1.5           # the camera comes to rest
    bottle=$(bottle_at 380 830) && break
    drag_to 280 300 60 300 0.2
    sleep 0.25
    drag_to 60 300 280 300 0.2
done
[ -n "$bottle" ] || fail "the hero was carried a whole lap and the drink's entrance never showed"
drag_to 280 300 $((bottle + 16)) 380 0.5
for _ in 1 2 3; do
    sleep 2  # a baby let go while it still swings passes the entrance by
    release
    for _ in $(seq 50); do grep -q "\[World\] Loaded scene Drink\$" "$log" && break; sleep 0.1; done
    grep -q "\[World\] Loaded scene Drink\$" "$log" && break
    # It sat down by the bottle instead: lift it again from there, straight up over the entrance.
    sleep 2
    press $((bottle + 34)) 510
    drag_to $((bottle + 34)) 510 $((bottle + 16)) 380 0.5
done
wait_for_loaded Drink
sleep 2.5
click 80 80     # home, twice: back to the hub
sleep 0.3
click 80 80
wait_for_scene World
sleep 2
xdotool windowsize "$window" 960 720  # 4:3
sleep 1.5
xdotool windowsize "$window" 1136 640
sleep 1.5
click 80 80     # home from the hub, twice, leaves the playset for the title
sleep 0.3
click 80 80
wait_for_scene Title

kill -0 "$app_pid" 2>/dev/null || fail "the app ended"
kill -TERM "$app_pid"  # as the desktop asks an app to end
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the app did not quit when asked to"
wait "$app_pid"
code=$?
app_pid=
[ $code -eq 0 ] || fail "the app exited with $code"
grep -q "^\[error\]\|^\[exception\]" "$log" && fail "the app logged errors"
echo "the window road passed"
