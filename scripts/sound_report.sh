#!/usr/bin/env bash
# Records a minute of each scene's sound on the road through every scene (the title, the menu, the hub, the nine
# activities and the yard), then measures each recording: integrated loudness in LUFS, its loudest 400 ms and 3 s,
# peak, clipped samples, the share of silence and clicks. Fails when a recording clips or clicks, or when the
# scenes lie more than 3 LU apart.
#   scripts/sound_report.sh [BUILD [FOLDER]]
# BUILD is the build folder (default build); the recordings stay in FOLDER (default a new temporary folder).
set -uo pipefail
build=${1:-build}
folder=${2:-$(mktemp -d -t pudlet-sound-XXXXXX)}
spread=3

mkdir -p "$folder"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PUDLET_SOUND_FOLDER=$(realpath "$folder") \
    "$build/bin/pudlet-tests-playthroughs" --gtest_also_run_disabled_tests \
    --gtest_filter='SceneSound.DISABLED_AMinuteOfEachSceneIsRecorded' >"$folder/recording.log" 2>&1 || {
    grep -E 'Failure|Expected|Which is|never reached|^\[(error|exception)\]' "$folder/recording.log" | head -n 20
    echo "the recording failed; its log is $folder/recording.log"
    exit 1
}
recordings=()
for scene in Title Menu World Drink Food Bath Diaper Playtime Dress Birthday Dance Swing Yard; do
    recordings+=("$scene.wav")
done
sound=$(realpath "$build/bin/pudlet-sound")
cd "$folder" && "$sound" meter --spread "$spread" "${recordings[@]}"
