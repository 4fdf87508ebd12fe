#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pudlet. Arguments go to the app (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh build
jobs=$(nproc)
[ -f build/build.ninja ] || cmake --preset default
cmake --build build -j"$jobs"
exec build/bin/pudlet "$@"
