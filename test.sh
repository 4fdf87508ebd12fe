#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PUDLET_PRESET:-default}
scripts/deps.sh test
jobs=$(nproc)
cmake --preset "$preset" > /dev/null
cmake --build --preset "$preset" -j"$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j"$jobs"
