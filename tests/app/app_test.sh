#!/usr/bin/env bash
# Runs build/bin/pudlet as a user would and checks what it says and does.
set -uo pipefail
app=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0

fail() {
    echo "FAIL: $*"
    faults=$((faults + 1))
}

# wait_log FILE PATTERN [COUNT]: waits up to a minute for FILE to hold COUNT lines matching PATTERN. A loaded machine
# (the sanitizer builds) can take many seconds to start, and a signal or a window change that comes before the app
# is ready is lost.
wait_log() {
    for _ in $(seq 600); do
        [ "$(grep -c -- "$2" "$1" 2>/dev/null)" -ge "${3:-1}" ] && return 0
        sleep 0.1
    done
    return 1
}

# expect_error "what it must name" args...: a non-zero exit whose message names the fault.
expect_error() {
    local says=$1
    shift
    local output
    output=$("$app" --data-dir "$work/data" "$@" 2>&1)
    local code=$?
    [ $code -ne 0 ] || fail "$* exited 0"
    grep -qF -- "$says" <<<"$output" || fail "$* did not say '$says': $output"
}

"$app" --version | grep -qx "pudlet [0-9.]*" || fail "--version"
"$app" --help | grep -q -- "--size" || fail "--help lists --size"

echo '{"hosts": {"web": "ftp://x"}}' >"$work/bad-host.json"
echo '{"hosts": ' >"$work/broken.json"
touch "$work/a-file"
expect_error "--size" --size 0x300
expect_error "--size" --size 640
expect_error "--size" --size axb
expect_error "--bogus" --bogus
expect_error "$work/missing.json" --settings "$work/missing.json"
expect_error "$work/broken.json" --settings "$work/broken.json"
expect_error "hosts.web" --settings "$work/bad-host.json"
output=$("$app" --data-dir "$work/a-file/data" 2>&1) && fail "a data folder inside a file was accepted"
grep -qF "$work/a-file" <<<"$output" || fail "the data folder error names it: $output"
grep -qF -- "--data-dir" <<<"$output" || fail "the data folder error names its option: $output"
printf '{"hosts": {"web": "https://example.org\\r\\nX: y"}}' >"$work/broken-host.json"
expect_error "hosts.web" --settings "$work/broken-host.json"

# No display: one sentence and a non-zero exit.
output=$(SDL_VIDEODRIVER=no-such-driver "$app" --data-dir "$work/data" 2>&1) && fail "ran without a display"
[ "$(wc -l <<<"$output")" -eq 1 ] || fail "no display said more than one line: $output"

# Nothing to show a window on: SDL would quietly draw nowhere, and the app must say so instead.
mkdir -p "$work/runtime"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime" \
    "$app" --data-dir "$work/data" 2>&1) && fail "ran with no screen at all"
grep -q "^pudlet: No display is available" <<<"$output" || fail "no screen: $output"

# A run: the window opens, and being asked to close is a pause and then a quit, after which preferences are saved.
"$app" --data-dir "$work/data" --size 320x200 >"$work/log" 2>&1 &
pid=$!
wait_log "$work/log" "Loaded scene" || fail "the run loaded no scene: $(cat "$work/log")"
kill -TERM $pid
wait $pid
code=$?
[ $code -eq 0 ] || fail "the run exited $code: $(cat "$work/log")"
grep -q "OpenGL ES 3" "$work/log" || fail "the run opened no OpenGL ES 3 display: $(cat "$work/log")"
[ "$(grep -o '\[App\] [A-Za-z]*' "$work/log" | tr '\n' ' ')" = "[App] Paused [App] Quit " ] ||
    fail "closing was not one pause then a quit: $(cat "$work/log")"
[ -f "$work/data/preferences.json" ] || fail "preferences were not saved on quit"

# A second app on the same data folder says so and stops, leaving the first one's files alone.
"$app" --data-dir "$work/data" --size 320x200 >"$work/first" 2>&1 &
pid=$!
wait_log "$work/first" "Loaded scene" || fail "the first of two loaded no scene: $(cat "$work/first")"
output=$("$app" --data-dir "$work/data" --size 320x200 2>&1) && fail "a second app ran on the same data folder"
grep -qF "Another Pudlet is already running on the data folder $work/data" <<<"$output" ||
    fail "the second app did not say why it stopped: $output"
kill -TERM $pid
wait $pid || fail "the first of two failed: $(cat "$work/first")"

# A window larger than the display can make is made as large as it can.
"$app" --data-dir "$work/data" --size 16384x16384 >"$work/huge" 2>&1 &
pid=$!
wait_log "$work/huge" "Loaded scene" || fail "the huge window loaded no scene: $(cat "$work/huge")"
kill -TERM $pid
wait $pid || fail "the huge window's run failed: $(cat "$work/huge")"
grep -qF "a window of 16384 x 16384 is more than this display can make; it is 4096 x 4096" "$work/huge" ||
    fail "the huge window was not cut down: $(cat "$work/huge")"

# On a real X server: hiding the window pauses, showing it resumes, strictly in turn.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 >/dev/null 2>&1 3>"$work/display" &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -1 "$work/display")"
    SDL_VIDEODRIVER=x11 "$app" --data-dir "$work/data" --size 320x200 >"$work/xlog" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 200); do
        window=$(xdotool search --name '^Pudlet$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    wait_log "$work/xlog" "Loaded scene" || fail "the X run loaded no scene: $(cat "$work/xlog")"
    sleep 1
    xdotool windowunmap "$window"
    wait_log "$work/xlog" "\[App\] Paused" || fail "hiding the window did not pause"
    xdotool windowmap "$window"
    wait_log "$work/xlog" "\[App\] Resumed" || fail "showing the window did not resume"
    kill -TERM $pid
    wait $pid || fail "the X run failed: $(cat "$work/xlog")"
    kill $xvfb
    [ "$(grep -o '\[App\] [A-Za-z]*' "$work/xlog" | tr '\n' ' ')" = "[App] Paused [App] Resumed [App] Paused [App] Quit " ] ||
        fail "hiding and showing did not pause and resume in turn: $(cat "$work/xlog")"
    unset DISPLAY
fi

# An installed tree runs from anywhere.
cmake --install "$build" --prefix "$work/installed" >/dev/null || fail "cmake --install"
(cd / && "$work/installed/bin/pudlet" --version >/dev/null) || fail "the installed app does not run"

[ $faults -eq 0 ] && echo "all app checks passed"
exit $faults
