#!/usr/bin/env bash
# Hours of random fingers from every place a child can be, each followed by the road through every scene, a few
# runs at a time. Run by hand:
#   tests/app/long_storms.sh TESTS [-s FIRST-LAST] [-f FRAMES] [-j JOBS] [-o DIR] [START...]
# TESTS is the playthroughs' test program (build/bin/pudlet-tests-playthroughs, or the sanitizer build's). A START
# is Launch, World (the hub), an activity (Drink Food Bath Diaper Playtime Dress Birthday Dance Swing) or Yard;
# all of them by default. Seeds 1-20 (of those the test holds), 216000 frames (an hour) a run, two runs at a time.
# Seeds go round the starts, so that a run cut short has tried every start on its first seeds. Each run's output
# is kept in DIR (a new folder by default); a line a run tells how it went, and the exit status is the number of
# runs that failed.
set -uo pipefail
tests=$(realpath "$1")
shift
seeds=1-20
frames=216000
jobs=2
out=
while getopts s:f:j:o: option; do
    case $option in
        s) seeds=$OPTARG ;;
        f) frames=$OPTARG ;;
        j) jobs=$OPTARG ;;
        o) out=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
starts=("$@")
[ ${#starts[@]} -gt 0 ] || starts=(Launch World Drink Food Bath Diaper Playtime Dress Birthday Dance Swing Yard)
[ -n "$out" ] || out=$(mktemp -d -t pudlet-storms-XXXXXX)
mkdir -p "$out"
echo "storms of $frames frames, seeds $seeds, ${jobs} at a time; logs in $out"

# storm START SEED: one run; prints its line and leaves its log as START_SEED.log.
storm() {
    local start=$1 seed=$2 log="$out/$1_$2.log" began code
    began=$(date +%s)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PUDLET_STORM_FRAMES=$frames "$tests" \
        --gtest_also_run_disabled_tests --gtest_filter="TwentySeeds/WholeLongStorm.DISABLED_*/${start}_${seed}" \
        >"$log" 2>&1
    code=$?
    local took=$(($(date +%s) - began))
    if [ $code -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$log" ||
        grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$log"; then
        echo "FAIL $start seed $seed after ${took} s (exit $code)"
        grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:|Failure|Expected|Which is|never reached|^\[(error|exception)\]' \
            "$log" | head -n 12 | sed 's/^/    /'
        return 1
    fi
    echo "pass $start seed $seed in ${took} s: $(grep -o '"scenes_visited":\[[^]]*\]' "$log" | head -1)"
}
export -f storm
export tests frames out

first=${seeds%-*}
last=${seeds#*-}
for seed in $(seq "$first" "$last"); do
    for start in "${starts[@]}"; do
        echo "$start $seed"
    done
done | xargs -P "$jobs" -L 1 bash -c 'storm "$0" "$1"' | tee "$out/summary"
failed=$(grep -c '^FAIL' "$out/summary")
echo "$(grep -c '^pass' "$out/summary") passed, $failed failed"
exit "$failed"
