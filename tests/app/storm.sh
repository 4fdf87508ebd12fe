#!/usr/bin/env bash
# A storm of seeded random fingers, then a scripted road that must still be answered. Any error, exception or
# sanitizer report fails the run.
#   storm.sh DRIVE launch|Menu|World|Yard|ACTIVITY SEED FRAMES
# where ACTIVITY is the name of one of the nine activity scenes.
set -uo pipefail
drive=$1
start=$2
seed=$3
frames=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $start in
    launch | Menu | World)
        # The storm from the menu or the hub begins after the road there, so that the app knows it is in the content.
        # Back from the content goes to the title; on the title it only sends the app to the background. The wait lets
        # a navigation that the last fingers started come to its end first.
        scene=()
        road=''
        [ "$start" = launch ] || road='until Title 1200\nwait 30\ntap StartButton\nuntil Menu 1200\n'
        [ "$start" = World ] && road="${road}wait 60\ntap Wubbin\nuntil World 1200\n"
        printf "${road}"'monkey %s\nwait 240\nback\nuntil Title 1200\nwait 30\ntap StartButton\nuntil Menu 1200\n' "$frames" \
            >"$work/script"
        ;;
    Yard)
        # The yard is opened by the title's second button; back leads out to the title again.
        scene=()
        printf 'until Title 1200\nwait 30\ntap YardButton\nuntil Yard 1200\nmonkey %s\nwait 240\nback\nuntil Title 1200\n' \
            "$frames" >"$work/script"
        ;;
    Drink | Bath | Food | Diaper | Playtime | Dress | Birthday | Dance | Swing)
        # The house in the top left corner takes two taps; the hub gets a storm of its own.
        scene=(--scene "$start")
        printf 'monkey %s\ntap 80,560\nwait 30\ntap 80,560\nuntil World 1200\nmonkey %s\n' "$frames" "$frames" \
            >"$work/script"
        ;;
    *)
        echo "FAIL: unknown start $start"
        exit 1
        ;;
esac

"$drive" "${scene[@]}" --seed "$seed" --data-dir "$work/data" "$work/script" >"$work/out" 2>&1
code=$?
tail -n 1 "$work/out"
if [ $code -ne 0 ] || grep -qE 'ERROR: AddressSanitizer|runtime error:|^\[(error|exception)\]' "$work/out"; then
    grep -E 'ERROR: AddressSanitizer|runtime error:|^\[(error|exception)\]|pudlet-drive:' "$work/out" | head -n 20
    echo "FAIL: the storm from $start with seed $seed (exit $code)"
    exit 1
fi
