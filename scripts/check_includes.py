#!/usr/bin/env python3
"""Fails when an include points the wrong way: each layer may include only itself and the layers below it."""
import pathlib
import re
import sys

ORDER = ["platform", "foundation", "content", "animation", "devtools", "business", "shell", "pudlet"]
# The playset library stands on animation and below.
EXTRA = {"playset": ORDER[: ORDER.index("animation") + 1] + ["playset"], "app": ORDER + ["playset", "app"]}
THIRD_PARTY = re.compile(r'#include\s*<(SDL|GL|GLES|EGL|AL/|box2d|glm|ft2build|freetype|imgui|curl|openssl|nlohmann|zip|stb|sndfile|fmt|CLI)')
INCLUDE = re.compile(r'#include\s*"([a-z_]+)/')

root = pathlib.Path(__file__).resolve().parent.parent / "src"
allowed = {layer: ORDER[: i + 1] for i, layer in enumerate(ORDER)}
allowed.update(EXTRA)
faults = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    layer = path.relative_to(root).parts[0]
    for number, line in enumerate(path.read_text().splitlines(), 1):
        match = INCLUDE.match(line)
        if match and match.group(1) in allowed and match.group(1) not in allowed.get(layer, []):
            faults.append(f"{path.relative_to(root)}:{number}: {layer} may not include {match.group(1)}")
        if layer not in ("platform",) and THIRD_PARTY.match(line) and not (layer == "app" and "CLI" in line):
            faults.append(f"{path.relative_to(root)}:{number}: only platform/ includes third-party headers")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
