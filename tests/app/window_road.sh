#!/usr/bin/env bash
# The road a child takes, in a real window on a virtual X display, driven by real mouse events: intro, title,
# menu, the hub with a baby carried about, and home again, with the window resized on the way. (Where the hero
# sits in the hub is drawn at random, so the way on into an activity is driven by node names in the scripted
# playthroughs instead.) Each step waits for the scene it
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

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$app" --data-dir "$work/data" --size 1136x640 >"$log" 2>&1 &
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

wait_for_loaded Intro
wait_for_loaded Title
sleep 3
click 568 395  # the start button
wait_for_scene Menu
sleep 3        # the fade, then the babies pop in
click 248 450  # Wubbin
wait_for_scene World
sleep 3
# Carry the hero about (it sits in the middle of the view as the hub opens) and let it go high in the air, where
# no entrance takes it: it falls and sits down.
press 568 530
drag_to 568 530 450 440 0.3
drag_to 450 440 250 440 0.7
drag_to 250 440 568 200 0.7
sleep 0.5
release
sleep 5
# Where the hero sits is drawn at random, so the fall may end on an entrance: then the road goes through that
# activity and home again to the hub.
last=$(grep -o "\[World\] Loaded scene .*" "$log" | tail -1 | sed 's/.*Loaded scene //')
if [ "$last" != World ]; then
    wait_for_loaded "$last"
    sleep 2.5
    click 80 80
    sleep 0.3
    click 80 80
    wait_for_scene World
    sleep 2
fi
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
