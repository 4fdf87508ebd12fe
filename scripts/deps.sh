#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only the missing ones.
# Usage: scripts/deps.sh [build|test]
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache mold pkg-config git
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libopenal-dev libbox2d-dev libglm-dev libfreetype-dev libimgui-dev
    libcurl4-openssl-dev libssl-dev openssl nlohmann-json3-dev libzip-dev libstb-dev libsndfile1-dev
    libfmt-dev libcli11-dev
    libyaml-cpp-dev libpugixml-dev libsvgpp-dev libboost-dev libpolyclipping-dev libglu1-mesa-dev
    libfluidsynth-dev fluidr3mono-gm-soundfont libogg-dev
    fonts-dejavu-core fonts-droid-fallback fonts-wqy-microhei
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
if [ "${1:-build}" = test ]; then
    packages+=(clang-format xvfb xdotool python3 dpkg-dev file desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing and installing them needs root (sudo is not installed): ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing ${#missing[@]} missing packages${sudo:+ through sudo}: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
