#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a fresh machine would meet it: the desktop entry
# and AppStream metadata validate, the files are where a desktop looks for them, every dependency resolves, and the
# unpacked tree starts from where it lies.
# Usage: scripts/check_package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?a build folder}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/pudlet_*.deb)
echo "package: $(basename "$deb")"

dpkg-deb -x "$deb" "$scratch/root"
id=org.pudlet.Pudlet
for file in usr/bin/pudlet usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/icons/hicolor/256x256/apps/$id.png usr/share/pudlet/resources.bundle; do
    [ -e "$scratch/root/$file" ] || { echo "missing from the package: /$file" >&2; exit 1; }
done
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
apt-get install --simulate -qq "$deb" > "$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; exit 1; }

# The unpacked tree finds its content beside its binary, wherever it lies, and reaches the title.
"$scratch/root/usr/bin/pudlet" --version
status=0
(cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 10 "$scratch/root/usr/bin/pudlet" \
    --data-dir "$scratch/data" > "$scratch/run.log" 2>&1) || status=$?
if [ "$status" -ne 124 ] || ! grep -q -E "Scene : (.*/)?Title(\.scene)?$" "$scratch/run.log" || grep -q -E "^\[(error|exception)\]" "$scratch/run.log"; then
    echo "the unpacked app did not reach its title cleanly (exit $status):" >&2
    cat "$scratch/run.log" >&2
    exit 1
fi
echo "the unpacked app reached its title"
